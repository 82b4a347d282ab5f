// Hearing modes from the real window's context menus, without a sound server: which entries
// show where, and the one French error box when the SoundFont is missing.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "french_translations.h"
#include "gammes_window.h"
#include "widgets/edit_box.h"

namespace {

QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Opens `widget`'s context menu as a right click does, hands it to `use` while it is up, then
// closes it.
void WithContextMenu(QWidget* widget, const std::function<void(QMenu*)>& use) {
    bool used = false;
    QTimer::singleShot(0, widget, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        used = true;
        use(menu);
        if (menu != nullptr) menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    QVERIFY(used);
}

}  // namespace

class SoundMenusTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFrenchTranslations(*qApp); }
    void init();
    void cleanup();
    void summaryBoxOffersTheScaleOnceItHoldsASummaryLine();
    void missingSoundFontShowsOneFrenchBoxAndTheWindowGoesOn();

  private:
    armilo::ui::EditBox* box(int number) const {
        return window_->findChild<armilo::ui::EditBox*>(QStringLiteral("Edit%1").arg(number));
    }
    void press(const char* name) {
        QTest::mouseClick(window_->findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }

    std::unique_ptr<armilo::CalculatorState> state_;
    std::unique_ptr<TGammes> window_;
};

void SoundMenusTest::init() {
    state_ = std::make_unique<armilo::CalculatorState>();
    window_ = std::make_unique<TGammes>(*state_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void SoundMenusTest::cleanup() {
    window_.reset();
    state_.reset();
    unsetenv("ARMILO_SOUNDFONT");
}

void SoundMenusTest::summaryBoxOffersTheScaleOnceItHoldsASummaryLine() {
    const std::unique_ptr<QMenu> standard(box(1)->createStandardContextMenu());
    const QStringList standardTexts = Texts(standard.get());
    QVERIFY(standardTexts.contains(QStringLiteral("Cop&ier\tCtrl+C")));

    // Before a summary the box holds its start text: its own menu alone.
    WithContextMenu(box(1), [&](QMenu* menu) {
        QVERIFY(menu != nullptr);
        QCOMPARE(Texts(menu), standardTexts);
    });
    press("Baffiche");
    QCOMPARE(box(1)->text(), QStringLiteral("Tonice  n° 01 .00. ( I )  C D E F G A B"));
    WithContextMenu(box(1), [&](QMenu* menu) {
        QVERIFY(menu != nullptr);
        QCOMPARE(Texts(menu),
                 QStringList({QStringLiteral("Écouter la gamme"), "|"}) + standardTexts);
    });
    // A box the summary did not write, and a box typed into, hold no scale to hear.
    WithContextMenu(box(2), [&](QMenu* menu) { QCOMPARE(Texts(menu), standardTexts); });
    box(1)->setText(QStringLiteral("Tonice  n° 01 .00. ( I )  C D E F G"));
    WithContextMenu(box(1), [&](QMenu* menu) { QCOMPARE(Texts(menu), standardTexts); });
}

void SoundMenusTest::missingSoundFontShowsOneFrenchBoxAndTheWindowGoesOn() {
    const QString missing = QDir(QDir::tempPath()).filePath(QStringLiteral("armilo-none.sf2"));
    setenv("ARMILO_SOUNDFONT", missing.toLocal8Bit().constData(), 1);
    press("Baffiche");
    QList<QString> boxes;
    QTimer answer;  // answers each box as soon as it shows
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr) return;
        boxes << shown->text();
        QCOMPARE(shown->icon(), QMessageBox::Critical);
        QTest::mouseClick(shown->button(QMessageBox::Ok), Qt::LeftButton);
    });
    answer.start(10);
    // One box a play; the next play looks again, as the user may have installed the package.
    for (int plays = 1; plays <= 2; ++plays) {
        WithContextMenu(box(1), [](QMenu* menu) {
            QVERIFY(menu != nullptr);
            menu->actions().first()->trigger();
        });
        QTRY_COMPARE(boxes.size(), plays);
    }
    QTest::qWait(100);
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[0].contains(missing), qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QStringLiteral("ARMILO_SOUNDFONT")), qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QStringLiteral("paquet Debian timgm6mb-soundfont")),
             qPrintable(boxes[0]));
    // The window goes on: clicks still work.
    press("Bdiaton1");
    QTRY_VERIFY(window_->isVisible());
    QCOMPARE(box(1)->text(), QStringLiteral("Tonice  n° 01 .00. ( I )  C D E F G A B"));
}

QTEST_MAIN(SoundMenusTest)
#include "sound_menus_test.moc"
