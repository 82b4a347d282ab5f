// The piano keyboard on its own: which key a click lands on, the marks it draws, the keys and
// the accessible buttons that press them.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/piano_keyboard.h"

using armilo::ui::PianoKeyboard;

class PianoKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void aClickReportsTheKeyUnderIt();
    void marksWidenTheRangeAndColourExactlyTheirKeys();
    void arrowsAndAccessibleButtonsPressKeys();
};

void PianoKeyboardTest::aClickReportsTheKeyUnderIt() {
    PianoKeyboard keyboard;
    keyboard.setRange(60, 71);
    keyboard.resize(400, 160);
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    QSignalSpy clicks(&keyboard, &PianoKeyboard::keyClicked);
    const QRectF c = keyboard.keyRect(60), cSharp = keyboard.keyRect(61);
    const struct {
        QPointF at;
        int midi;
    } table[] = {
        {{c.center().x(), c.bottom() - 4}, 60},
        {cSharp.center(), 61},
        // The top right of C's rectangle is under C-sharp, which is drawn over it.
        {{cSharp.left() + 2, c.top() + 4}, 61},
        {{c.right() - 2, c.bottom() - 4}, 60},
        {keyboard.keyRect(70).center(), 70},
        {{keyboard.keyRect(71).center().x(), keyboard.keyRect(71).bottom() - 4}, 71},
    };
    for (const auto& row : table) {
        QTest::mouseClick(&keyboard, Qt::LeftButton, {}, row.at.toPoint());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.takeFirst().at(0).toInt(), row.midi);
    }
    // Between the keys and the labels' rows nothing is pressed.
    QTest::mouseClick(&keyboard, Qt::LeftButton, {}, QPointF(c.center().x(), 2).toPoint());
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(keyboard.keyAt(QPointF(-5, c.center().y())), -1);
}

void PianoKeyboardTest::marksWidenTheRangeAndColourExactlyTheirKeys() {
    PianoKeyboard keyboard;
    keyboard.setRange(60, 71);
    // B-sharp on C's key, and two marks on one key when two spellings sound the same.
    keyboard.setMarks({{59, "si", "si"},
                       {72, "si♯", "si dièse"},
                       {73, "ré♭", "ré bémol"},
                       {73, "do♯", "do dièse"},
                       {87, "ré♯", ""}});
    QCOMPARE(keyboard.lowest(), 48);
    QCOMPARE(keyboard.highest(), 95);
    QCOMPARE(keyboard.keyName(73), QStringLiteral("ré bémol, do dièse"));
    QCOMPARE(keyboard.keyName(87), QStringLiteral("ré♯"));
    // A key without a mark: its natural, or the sharp of the white key below, and its octave.
    const QStringList unmarked = {"do 4",        "do dièse 4", "ré 4",       "ré dièse 4",
                                  "mi 4",        "fa 4",       "fa dièse 4", "sol 4",
                                  "sol dièse 4", "la 4",       "la dièse 4", "si 4"};
    for (int k = 0; k < 12; ++k) QCOMPARE(keyboard.keyName(60 + k), unmarked[k]);
    QCOMPARE(keyboard.keyName(49), QStringLiteral("do dièse 3"));
    QCOMPARE(keyboard.keyDescription(73),
             QStringLiteral("touche noire, marquée : note 3 et 4 sur 5"));
    keyboard.setHighlighted(1);
    keyboard.resize(900, 170);
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));

    const QImage image = keyboard.grab().toImage();
    const QList<int> marked = {59, 72, 73, 87};
    for (int midi = keyboard.lowest(); midi <= keyboard.highest(); ++midi) {
        // Near the top of a key, where no black key covers a white one and no text is drawn.
        const QRectF key = keyboard.keyRect(midi);
        // The picture's pixels are the screen's: twice as many each way at a scale of 2.
        const QPointF sample(key.center().x(), key.top() + key.height() / 10);
        const QColor colour = image.pixelColor((sample * image.devicePixelRatio()).toPoint());
        const bool plain = colour == Qt::white || colour.lightness() < 40;
        QCOMPARE(!plain, marked.contains(midi));
        if (midi == 72) QVERIFY(colour.red() > colour.blue());  // the mark being heard
        if (midi == 73) QVERIFY(colour.blue() > colour.red());
    }
}

void PianoKeyboardTest::arrowsAndAccessibleButtonsPressKeys() {
    PianoKeyboard keyboard;
    keyboard.setMarks({{62, "ré", "ré"}});
    keyboard.resize(400, 160);
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    keyboard.setFocus();
    QSignalSpy clicks(&keyboard, &PianoKeyboard::keyClicked);
    QCOMPARE(keyboard.currentKey(), 62);
    QTest::keyClick(&keyboard, Qt::Key_Right);
    QTest::keyClick(&keyboard, Qt::Key_Space);
    QTest::keyClick(&keyboard, Qt::Key_End);
    QTest::keyClick(&keyboard, Qt::Key_Right);  // stays on the last key
    QTest::keyClick(&keyboard, Qt::Key_Return);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 63);
    QCOMPARE(clicks.at(1).at(0).toInt(), 71);
    // Each key from D's: where the current key goes, and the key it presses, if any.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int current;
        int pressed;
    } keys[] = {
        {Qt::Key_Left, {}, 61, -1},
        {Qt::Key_Right, {}, 63, -1},
        {Qt::Key_Home, {}, 60, -1},
        {Qt::Key_End, {}, 71, -1},
        {Qt::Key_Space, {}, 62, 62},
        {Qt::Key_Return, {}, 62, 62},
        {Qt::Key_Enter, Qt::KeypadModifier, 62, 62},
    };
    for (const auto& row : keys) {
        keyboard.setCurrentKey(62);
        clicks.clear();
        QTest::keyClick(&keyboard, row.key, row.modifiers);
        QCOMPARE(keyboard.currentKey(), row.current);
        QCOMPARE(clicks.isEmpty() ? -1 : clicks.first().at(0).toInt(), row.pressed);
    }
    keyboard.setCurrentKey(62);
    clicks.clear();

    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&keyboard);
    QVERIFY(group != nullptr);
    QCOMPARE(group->childCount(), 12);
    QAccessibleInterface* key = group->child(2);
    QCOMPARE(key->role(), QAccessible::Button);
    QCOMPARE(key->text(QAccessible::Name), QStringLiteral("ré"));
    QCOMPARE(group->indexOfChild(key), 2);
    QCOMPARE(group->child(2), key);  // the same interface each time
    QVERIFY(key->rect().contains(keyboard.mapToGlobal(keyboard.keyRect(62).center().toPoint())));
    key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 62);
    QCOMPARE(group->focusChild(), key);
    QCOMPARE(group->child(12), nullptr);
}

QTEST_MAIN(PianoKeyboardTest)
#include "piano_keyboard_test.moc"
