// The window's language: the choice under the legend is kept and takes effect at the next
// start, and a window started in English shows the stored form and its menus in English.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "main_window/gammes_window.h"
#include "main_window/help_windows.h"
#include "selection/calculator_state.h"
#include "shared/language.h"

using armilo::Language;
using armilo::ui::LanguageChoice;

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void choiceIsKeptForTheNextStart();
    void englishWindowShowsEnglish();
};

void LanguageTest::choiceIsKeptForTheNextStart() {
    QWidget owner;
    QWidget* legend = ShowLegend(&owner);
    auto* choice = legend->findChild<QComboBox*>("language");
    auto* note = legend->findChild<QLabel*>("languageNote");
    QVERIFY(choice != nullptr && note != nullptr);
    QCOMPARE(choice->currentText(), QString("Langue du système"));
    QCOMPARE(armilo::ui::StoredLanguageChoice(), LanguageChoice::kSystem);

    const struct {
        QString item;
        LanguageChoice stored;
        bool noted;  // differs from the language this run speaks (French)
    } steps[] = {{"English", LanguageChoice::kEnglish, true},
                 {"Français", LanguageChoice::kFrench, false},
                 {"Langue du système", LanguageChoice::kSystem, false}};
    for (const auto& step : steps) {
        const int index = choice->findText(step.item);
        QVERIFY(index >= 0);
        choice->setCurrentIndex(index);
        emit choice->activated(index);
        QCOMPARE(armilo::ui::StoredLanguageChoice(), step.stored);
        QCOMPARE(!note->text().isEmpty(), step.noted);
    }
    QCOMPARE(armilo::ui::LanguageOf(LanguageChoice::kEnglish), Language::kEnglish);
    QCOMPARE(armilo::ui::LanguageOf(LanguageChoice::kFrench), Language::kFrench);
}

void LanguageTest::englishWindowShowsEnglish() {
    QVERIFY(armilo::ui::InstallTranslations(*qApp, Language::kEnglish));
    armilo::CalculatorState state;
    TGammes window(state);
    QCOMPARE(window.findChild<QPushButton*>("Baffiche")->text(), QString("4: Show the scales"));
    QCOMPARE(window.findChild<QPushButton*>("Bdiaton3")->text(), QString("5: diatonic"));
    QCOMPARE(window.findChild<QLabel*>("L1n")->text(), QString("One"));
    QCOMPARE(window.findChild<QLabel*>("Label1")->text(),
             QString("dorvela offers you this scale calculator"));
}

int main(int argc, char* argv[]) {
    QTemporaryDir settings;  // the choice is kept away from the user's own
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
