"""Quantities through the Python module: money, measures, fractions and expressions, read by
the readers of our own in whole lines and alone."""

import pytest

import tnrules


@pytest.mark.parametrize(
    "text, language, expected",
    [
        ("咖啡$30，門票¥500。", "auto", "咖啡三十元，門票五百日圓。"),
        ("募得NT$3.5萬", "auto", "募得新台幣三點五萬元"),
        ("It costs $4.99 today.", "auto", "It costs four dollars and ninety-nine cents today."),
        ("$3.5 million", "english", "three point five million dollars"),
        ("全長5.2km，氣溫-5°C", "auto", "全長五點二公里，氣溫攝氏零下五度"),
        ("It weighs 12 kg.", "auto", "It weighs twelve kilograms."),
        ("相當於頭髮的1/16，血壓130/85", "auto", "相當於頭髮的十六分之一，血壓一百三十、八十五"),
        ("It took 2 1/2 days.", "auto", "It took two and a half days."),
        ("已知2 ≤ 4，我也+1", "auto", "已知二小於等於四，我也加一"),
        ("So 2×3=6 here", "auto", "So two times three equals six here"),
        ("共２，４８０元", "auto", "共兩千四百八十元"),
    ],
)
def test_normalize_reads_quantities(text, language, expected):
    assert tnrules.normalize(text, language) == expected


@pytest.mark.parametrize(
    "code, span, variant, expected",
    [
        ("TN_EN_MONEY", "$10-20", 1, "ten to twenty dollars "),
        ("TN_ZH_MONEY", "¥500", 2, "五百人民幣"),
        ("TN_EN_MEASURE", "5'11\"", 1, "five feet eleven inches "),
        ("TN_ZH_MEASURE", "60km/h", 2, "六十公里"),
        ("TN_EN_FRACTION", "24/7", 3, "twenty-four seven "),
        ("TN_EN_MATH", "3^2", 1, "three squared "),
        ("TN_ZH_MATH", "±2", 1, "正負二"),
        ("TN_ZH_PAIR", "130/85", 1, "一百三十、八十五"),
        ("TN_EN_LETTERS", "Q&A", 1, "q and a "),
    ],
)
def test_read_a_reader_of_quantities(code, span, variant, expected):
    assert tnrules.read(code, span, variant) == expected


def test_tag_names_the_reader():
    spans = tnrules.tag("It costs $30 for 12 kg.")
    assert [(s.text, s.kind, s.code) for s in spans] == [
        ("$30", "money", "TN_EN_MONEY"),
        ("12 kg", "measure", "TN_EN_MEASURE"),
    ]


def test_the_readers_are_listed():
    codes = [code for code, _ in tnrules.readers()]
    for code in ("TN_EN_MONEY", "TN_EN_MEASURE", "TN_EN_FRACTION", "TN_EN_MATH", "TN_EN_LETTERS",
                 "TN_ZH_MONEY", "TN_ZH_MEASURE", "TN_ZH_MATH", "TN_ZH_PAIR"):
        assert code in codes
