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
    ],
)
def test_normalize_reads_quantities(text, language, expected):
    assert tnrules.normalize(text, language) == expected


@pytest.mark.parametrize(
    "code, span, variant, expected",
    [
        ("TN_EN_MONEY", "$10-20", 1, "ten to twenty dollars "),
        ("TN_ZH_MONEY", "¥500", 2, "五百人民幣"),
    ],
)
def test_read_a_reader_of_quantities(code, span, variant, expected):
    assert tnrules.read(code, span, variant) == expected


def test_tag_names_the_reader():
    spans = tnrules.tag("It costs $30.")
    assert [(s.text, s.kind, s.code) for s in spans] == [("$30", "money", "TN_EN_MONEY")]
