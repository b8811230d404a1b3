/*
 * Checks how a surname, a list of first names and a title are assembled under each display mode.
 * The first test runs one complete person through the whole range of modes; the second takes
 * incomplete or unusual parts, where separators, blanks and initials need care.
 */
#include "school/types/FormatageNomPrenomIndividu.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FormatageNomPrenomIndividu, SeizeModes) {
    // The position in this table is the ordinal of the mode, so the texts must stay in the order
    // of the enumerators.
    const char16_t *attendus[] = {u"DUPONT",
                                  u"M. DUPONT",
                                  u"DUPONT Jean",
                                  u"M. DUPONT Jean",
                                  u"DUPONT J.",
                                  u"M. DUPONT J.",
                                  u"J. DUPONT",
                                  u"M. J. DUPONT",
                                  u"Jean DUPONT",
                                  u"M. Jean DUPONT",
                                  u"Jean",
                                  u"Paul",
                                  u"",
                                  u"Jean Paul",
                                  u"DUPONT Jean Paul",
                                  u"M. DUPONT Jean Paul"};
    for (int m = MNP_Nom; m <= MNP_Civ_Nom_Prenoms; ++m)
        EXPECT_EQ(NomPrenomSelonMode(u"DUPONT"_s, {u"Jean"_s, u"Paul"_s}, u"M."_s,
                                     TypeModeNomEtPrenom(m)),
                  QString::fromUtf16(attendus[m]))
            << m;
}

TEST(FormatageNomPrenomIndividu, CasLimites) {
    // An absent part leaves no stray blank: an empty title gives "DUPONT", and an empty first name
    // between two others is skipped. Trailing blanks of the surname are dropped. The initial is
    // upper-cased, and a character held in two UTF-16 units is kept whole rather than cut after
    // its first unit.
    const struct {
        const char16_t *nom;
        QStringList prenoms;
        const char16_t *civilite;
        TypeModeNomEtPrenom mode;
        const char16_t *attendu;
    } cas[] = {
        {u"DUPONT", {u"Jean"_s}, u"", MNP_Civ_Nom, u"DUPONT"},
        {u"DUPONT", {}, u"", MNP_Nom_IPrenom, u"DUPONT"},
        {u"DUPONT", {u"élodie"_s}, u"", MNP_Nom_IPrenom, u"DUPONT É."},
        {u"DUPONT", {u"Jean"_s, u""_s, u"Paul"_s}, u"", MNP_Prenoms, u"Jean Paul"},
        {u"DUPONT", {u"Jean"_s}, u"", MNP_2eme_Prenom, u""},
        {u"DUPONT  ", {u"Jean"_s}, u"", MNP_Nom, u"DUPONT"},
        {u"DUPONT  ", {u"Jean"_s}, u"", MNP_Prenom_Nom, u"Jean DUPONT"},
        {u"DUPONT", {u"\U0001D49Cb"_s}, u"", MNP_IPrenom_Nom, u"\U0001D49C. DUPONT"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(NomPrenomSelonMode(QString::fromUtf16(c.nom), c.prenoms,
                                     QString::fromUtf16(c.civilite), c.mode),
                  QString::fromUtf16(c.attendu))
            << c.mode;
}
