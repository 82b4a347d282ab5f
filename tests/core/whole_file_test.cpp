// The one whole-file writer over every kind of target, in both its forms.
#include "files/whole_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "write_targets.h"

namespace {

using armilo::testing::NameOf;
using armilo::testing::TempFolder;
using armilo::testing::WriteOutcome;
using armilo::testing::WriteTarget;

// Bytes enough to need more than one write to a FIFO.
std::string SomeBytes() {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

// The reason the writer gives for a kind, when it gives one.
std::string ReasonFor(armilo::testing::TargetKind kind) {
    using armilo::testing::TargetKind;
    switch (kind) {
        case TargetKind::DevFull:
            return "plus de place sur le périphérique";
        case TargetKind::Folder:
            return "c'est un dossier, pas un fichier";
        case TargetKind::MissingFolder:
            return "n'existe pas";
        case TargetKind::ReadOnlyFolder:
            return "n'est pas accessible en écriture";
        case TargetKind::ImmutableFile:
            return "opération non permise";
        case TargetKind::EmptyName:
            return "le nom de fichier est vide";
        default:
            return "";
    }
}

TEST(WholeFile, EveryKindOfTargetInBothForms) {
    const std::string bytes = SomeBytes();
    TempFolder cases;
    TempFolder privateTemp;  // where the callback form keeps its file for a device
    const char* oldTemp = getenv("TMPDIR");
    const std::string keptTemp = oldTemp ? oldTemp : "";
    setenv("TMPDIR", privateTemp.path.c_str(), 1);
    for (const auto kind : armilo::testing::AllTargetKinds()) {
        for (const bool callback : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + (callback ? ", callback form" : ", bytes"));
            TempFolder folder(cases.path);
            WriteTarget target(kind, folder.path);
            if (!target.skipReason().empty()) {
                std::cout << "skipped " << NameOf(kind) << ": " << target.skipReason() << "\n";
                continue;
            }
            std::string handed;
            const auto error =
                callback
                    ? armilo::ReplaceFile(target.path(),
                                          [&](const std::string& temporary, std::string&) {
                                              handed = temporary;
                                              std::ofstream(temporary, std::ios::binary) << bytes;
                                              return true;
                                          })
                    : armilo::ReplaceFileWith(target.path(), bytes);
            const bool refusedEarly = armilo::TargetProblem(target.path()).has_value();
            switch (target.expected()) {
                case WriteOutcome::Written:
                    EXPECT_EQ(error, std::nullopt);
                    EXPECT_FALSE(refusedEarly);
                    break;
                case WriteOutcome::Refused:
                    EXPECT_TRUE(refusedEarly);
                    EXPECT_TRUE(handed.empty()) << "the writer ran for a refused target";
                    break;
                case WriteOutcome::Failed:
                    EXPECT_FALSE(refusedEarly);
                    break;
            }
            if (target.expected() != WriteOutcome::Written) {
                ASSERT_TRUE(error.has_value());
                EXPECT_NE(error->find("impossible d'écrire"), std::string::npos) << *error;
                EXPECT_NE(error->find(ReasonFor(kind)), std::string::npos) << *error;
            }
            // Writers that pick their format from the name see the target's suffix.
            const std::string suffix = std::filesystem::path(target.path()).extension().string();
            if (!handed.empty()) {
                EXPECT_TRUE(handed.ends_with(suffix)) << handed;
            }
            for (const std::string& problem : target.problemsAfter(bytes)) ADD_FAILURE() << problem;
            EXPECT_EQ(armilo::testing::NamesIn(privateTemp.path), std::vector<std::string>{});
        }
    }
    if (oldTemp) {
        setenv("TMPDIR", keptTemp.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

// A write that fails half-way (the callback says so) leaves the earlier file and nothing else.
TEST(WholeFile, AFailedWriterLeavesTheEarlierFile) {
    TempFolder folder;
    const std::string path = folder.file("modes.mid");
    std::ofstream(path) << "earlier";
    const auto error =
        armilo::ReplaceFile(path, [](const std::string& temporary, std::string& why) {
            std::ofstream(temporary) << "half";
            why = "le rendu a échoué";
            return false;
        });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "impossible d'écrire « " + path + " » : le rendu a échoué");
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
    EXPECT_EQ(armilo::testing::NamesIn(folder.path), std::vector<std::string>{"modes.mid"});
}

}  // namespace
