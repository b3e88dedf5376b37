// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#include "typed_texts.h"

namespace brisko::ui::testing {

namespace {

// Makes up the texts that a user might type into the number fields for counts, crystals,
// resistors, voltages and totals. Each public function draws a number below 100 or a percentage
// and uses it to choose between fixed picks and generated texts, from plain numbers to mixed odd
// pieces. All chance comes from the Dice handed in, so adding or reordering draws changes the
// texts that follow. The edge cases in kEdgePairs and kDividerEdgeCases are fixed and use no dice.
QString digits(Dice& dice, int count) {
    // The characters may start unset because the loop writes every one. Leading zeros are
    // possible, and a count of 0 gives an empty text.
    QString run(count, Qt::Uninitialized);
    for (QChar& c : run) {
        c = QChar(static_cast<char16_t>(u'0' + dice.below(10)));
    }
    return run;
}

// A number as people write one: a sign now and then, integer digits, maybe a
// decimal comma or point with a fraction, now and then blanks around it.
QString numberText(Dice& dice, int maxDigits, int negativePercent) {
    QString text;
    // The plus is drawn only when no minus was: with negativePercent 3, about 3 texts in 100 get a
    // minus and 4 % of the other 97 a plus.
    if (dice.percent(negativePercent)) {
        text += u'-';
    } else if (dice.percent(4)) {
        text += u'+';
    }
    QString integer = digits(dice, dice.between(1, maxDigits));
    // Most leading zeros are replaced by a digit from 1 to 9, so 007 may become 407; one in ten
    // stays. A single 0 is left alone, as it is a proper number.
    if (integer.size() > 1 && integer.front() == u'0' && dice.percent(90)) {
        integer.front() = QChar(static_cast<char16_t>(u'1' + dice.below(9)));
    }
    text += integer;
    if (dice.percent(40)) {
        // Of 100 numbers about 28 get a comma and 12 a point.
        text += dice.percent(70) ? u',' : u'.';
        text += digits(dice, dice.between(1, 6));
    }
    if (dice.percent(4)) {
        text.prepend(u' ');
    }
    if (dice.percent(4)) {
        text.append(u' ');
    }
    // Blanks that are no blank to the number reader: no-break and thin spaces,
    // an ideographic space, a tab.
    if (dice.percent(3)) {
        static const QStringList kOtherBlanks{QStringLiteral("\u00a0"), QStringLiteral("\u2009"),
                                              QStringLiteral("\u3000"), QStringLiteral("\t")};
        const QString& blank = dice.pick(kOtherBlanks);
        // Added last, so it stands outside an ordinary blank from the steps above: a tab can
        // precede the space in " 12".
        text = dice.percent(50) ? blank + text : text + blank;
    }
    return text;
}

// A small fraction: "0," and some zeros before the digits.
QString smallNumber(Dice& dice) {
    // Three zeros and the digits 47 give 0,00047. The digits may all be 0, so the value can be
    // zero too.
    return QStringLiteral("0,") + QString(dice.between(0, 8), u'0') +
           digits(dice, dice.between(1, 3));
}

// Hundreds to thousands of digits: beyond a double, at its edge, or a long
// fraction.
QString longNumber(Dice& dice) {
    switch (dice.below(4)) {
        case 0:
            // A double ends near 1.8E308: 1 with 307 more digits still fits, 1 with 309 more does
            // not, and the range of lengths covers both sides.
            return QStringLiteral("1") + digits(dice, dice.between(300, 320));
        case 1:
            return digits(dice, dice.between(100, 2000));
        case 2:
            // Reaches across the small end of a double: after 300 zeros the value is still a
            // normal number, after 330 it is below the smallest one above zero, about 4.9E-324.
            return QStringLiteral("0,") + QString(dice.between(300, 330), u'0') + digits(dice, 3);
        default:
            return digits(dice, dice.between(1, 6)) + u',' + digits(dice, dice.between(50, 1500));
    }
}

// Pieces of typing that are no digits: separators, signs, blanks, letters,
// exponents, and characters from other scripts and keyboards.
const QStringList kOddPieces{
    QStringLiteral(","),      QStringLiteral("."),      QStringLiteral(".,"),
    QStringLiteral("-"),      QStringLiteral("+"),      QStringLiteral("+-"),
    QStringLiteral(" "),      QStringLiteral("   "),    QStringLiteral("e"),
    QStringLiteral("E5"),     QStringLiteral("e-7"),    QStringLiteral("E+400"),
    QStringLiteral("k"),      QStringLiteral("abc"),    QStringLiteral("O"),
    QStringLiteral("l"),      QStringLiteral("x"),      QStringLiteral("0x1F"),
    QStringLiteral("NaN"),    QStringLiteral("inf"),    QStringLiteral("'"),
    QStringLiteral("/"),      QStringLiteral("%"),      QStringLiteral("ä"),
    QStringLiteral("ß"),      QStringLiteral("µ"),      QStringLiteral("€"),
    QStringLiteral("½"),      QStringLiteral("²"),      QStringLiteral("°"),
    QStringLiteral("Ω"),      QStringLiteral("∞"),      QStringLiteral("\u2212"),
    QStringLiteral("\u00a0"), QStringLiteral("\u2009"), QStringLiteral("\u200b"),
    QStringLiteral("１２"),   QStringLiteral("٣"),      QStringLiteral("e\u0301"),
    QStringLiteral("😀"),      QStringLiteral("\t"),     QStringLiteral("\u202e"),
};

// Anything: digits mixed with odd pieces.
QString oddText(Dice& dice) {
    QString text;
    const int pieces = dice.between(1, 5);
    for (int i = 0; i < pieces; ++i) {
        // Of 20 draws, 8 give a short run of digits, 1 a run of at least 16, where a double no
        // longer holds every integer exactly, and 11 an odd piece. With digits alone the result
        // can still be a valid number.
        const int kind = dice.below(20);
        if (kind < 8) {
            text += digits(dice, dice.between(1, 4));
        } else if (kind < 9) {
            text += digits(dice, dice.between(16, 400));
        } else {
            text += dice.pick(kOddPieces);
        }
    }
    return text;
}

// Whole, fractional, negative and zero counts stand beside texts with two separators, blanks or
// letters. 1.000 and 1.000,5 use the point in ways that a reader of numbers must tell apart.
const QStringList kCountPicks{
    "1",
    "2",
    "5",
    "10",
    "50",
    "60",
    "100",
    "250",
    "440",
    "1000",
    "2000",
    "9600",
    "10000",
    "44100",
    "100000",
    "1000000",
    "8000000",
    "16000000",
    "32000000",
    "0,1",
    "0,5",
    "0,01",
    "2.5",
    "1.000",
    "61,03515625",
    "0,0000073",
    "0,000001",
    "0,2384185791015625",
    "0,1518695137138171",
    "0,15",
    "0,2",
    "0,05",
    "-1",
    "-1000",
    "0",
    "-0",
    "0,0",
    " 1000 ",
    "1.000,5",
    "1,2,3",
    "   ",
    "",
    "1k",
};

// Several values come in more than one spelling, such as 3,6864 and 3.6864. Those from 2147,48 to
// 2148 lie around 2147,483647, the largest signed 32-bit integer divided by a million.
const QStringList kCrystalPicks{
    "16",      "3,6864",   "3.6864",       "7.3728", "8",        "20",     "1",     "0,5",
    "0,1",     "0,015625", "0,0156",       "0,017",  "0,016",    "0,0155", "0,012", "0,008",
    "2147,48", "2147,483", "2147,4836475", "2148",   "10000",    "-16",    "-0,5",  "0",
    "-0",      "1.000",    " 16 ",         "16,000", "0,000001", "14.746", "",      "abc",
};

// The long entries are numbers spelled out: 17 and 307 zeros is 1.7E308, which a double still
// holds, while the sum of two such values overflows.
const QStringList kResistorPicks{
    "4.7",
    "1.000",
    "0,1",
    "0,2",
    "-0,3",
    "1000",
    "470",
    "-100",
    "100",
    "1E308",
    "1e308",
    "1" + QString(308, u'0'),
    "17" + QString(307, u'0'),
    QStringLiteral("-17") + QString(307, u'0'),
    "0,0000000001",
    "   ",
    "abc",
    "1k",
    "4k7",
    "2.2k",
    "0R47",
    "1M5",
    "",
};

const QStringList kVoltagePicks{
    "12",
    "5",
    "0",
    "-12",
    "4.5",
    "0,001",
    "-0,001",
    "230",
    " 12",
    "",
    "1" + QString(300, u'0'),
    "1" + QString(18, u'0'),
};

}  // namespace

// The first text of a pair is a crystal, the second a count. 0,0000006, 0,0000005 and 0,0000004
// are 0.6, 0.5 and 0.4 millionths, on both sides of the half where rounding to a whole number
// turns. Independent draws would seldom bring such pairs together.
const QList<std::pair<QString, QString>> kEdgePairs{
    {"0,015625", "0,1518695137138171"},
    {"0,016", "0,2"},
    {"0,016", "0,15"},
    {"0,0156", "0,1"},
    {"0,017", "0,1"},
    {"16", "0,2384185791015625"},
    {"16", "61,03515625"},
    {"16", "0,0000073"},
    {"16", "32000000"},
    {"3,6864", "1000"},
    {"2147,48", "1"},
    {"2147,483647", "1000"},
    {"0,000001", "1"},
    {"0,0000006", "1"},
    {"0,0000005", "1000"},
    {"0,0000004", "0,000390625"},
    {"-16", "abc"},
};

// Each row holds six resistor texts and then the voltage. 0,1 + 0,2 - 0,3 is zero on paper but
// about 5.6E-17 in doubles, 100 - 100 is exactly zero, and 1E308 twice overflows. The rows with
// large opposite values leave a small sum.
const QList<QStringList> kDividerEdgeCases{
    {"0,1", "0,2", "-0,3", "0", "0", "0", "12"},
    {"100", "-100", "0", "0", "0", "0", "12"},
    {"1E308", "1E308", "0", "0", "0", "0", "12"},
    {"1" + QString(308, u'0'), "1" + QString(308, u'0'), "", "", "", "", "5"},
    {"1", "-1000000000", "1000000000", "0", "0", "0", "1000"},
    {"1", "1", "-1000000000000", "1000000000000", "0", "0", "100000"},
    {"1", "1", "1", "1", "-2000000000", "2000000000", "1000"},
    {"1", "1", "0", "0", "0", "0", "-0,001"},
    {"470", "330", "220", "100", "47", "22", "5"},
    {"4.7", "10", "", "", "", "", "5"},
    {"1000", "1000", "1000", "1000", "1000", "1000", "4.5"},
};

namespace {

// The dialog for a wanted voltage: wanted voltages between 0 and the
// usual input voltages, at their ends and beyond them, and totals of the
// series' range, at its ends and reversed.
const QStringList kWantedVoltagePicks{
    "3,3",  "3.3",   "5", "2,5", "1", "0,5", "1,8", "9",
    "11,9", "0,001", "6", "12",  "0", "-5",  "",    "abc",
};

const QStringList kTotalPicks{
    "10",  "100",      "1000", "4700", "10000", "100000", "1000000", "9990000",
    "470", "10000000", "20,5", "20,9", "0",     "-1",     "",        "abc",
};

}  // namespace

// The limits are cumulative, so their order matters: 30 % picks, 35 % numbers, 5 % small, 2 % long
// and 28 % odd texts. A draw of 66 passes the first two and gives a small number.
QString countText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 30) {
        return dice.pick(kCountPicks);
    }
    if (kind < 65) {
        return numberText(dice, 7, 3);
    }
    if (kind < 70) {
        return smallNumber(dice);
    }
    if (kind < 72) {
        return longNumber(dice);
    }
    return oddText(dice);
}

// Nearly half of the texts are picks; the generated numbers have at most three integer digits.
QString crystalText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 45) {
        return dice.pick(kCrystalPicks);
    }
    if (kind < 75) {
        return numberText(dice, 3, 6);
    }
    if (kind < 80) {
        return smallNumber(dice);
    }
    if (kind < 82) {
        return longNumber(dice);
    }
    return oddText(dice);
}

// A plain 0 comes in 22 % and an empty field in 8 % of the draws, so that sets of resistors with
// unused places are common.
QString resistorText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 22) {
        return QStringLiteral("0");
    }
    if (kind < 30) {
        return QString();
    }
    if (kind < 75) {
        return numberText(dice, 6, 5);
    }
    if (kind < 85) {
        return dice.pick(kResistorPicks);
    }
    if (kind < 87) {
        return longNumber(dice);
    }
    return oddText(dice);
}

// Numbers here are negative in 15 % of the cases, more often than in the other fields.
QString voltageText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 45) {
        return numberText(dice, 3, 15);
    }
    if (kind < 65) {
        return dice.pick(kVoltagePicks);
    }
    if (kind < 68) {
        return longNumber(dice);
    }
    return oddText(dice);
}

QString dialogVoltageText(Dice& dice) {
    static const QStringList kPicks{"12", "5", "9", "24", "3,3", "230", "-12", "4.5", "1", "0,5"};
    // The other 30 % take the full mix of voltageText(), odd and long texts included.
    return dice.percent(70) ? dice.pick(kPicks) : voltageText(dice);
}

QString wantedVoltageText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 50) {
        return dice.pick(kWantedVoltagePicks);
    }
    if (kind < 85) {
        return numberText(dice, 2, 8);
    }
    if (kind < 90) {
        return smallNumber(dice);
    }
    if (kind < 92) {
        return longNumber(dice);
    }
    return oddText(dice);
}

// There is no branch for long numbers; long runs of digits come only from oddText().
QString totalText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 55) {
        return dice.pick(kTotalPicks);
    }
    if (kind < 92) {
        return numberText(dice, 7, 3);
    }
    return oddText(dice);
}
}  // namespace brisko::ui::testing
