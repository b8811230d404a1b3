/*
 * Checks how functional rights are given by default, restricted and turned into bytes. A value
 * holds two sets of rights numbered 0 to 255 and four counts. The tests start from a full value to
 * see what a rule takes away, or from an empty one to see what it adds, and often compare whole
 * values so that an unexpected change shows too.
 */
#include "school/types/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace {

// The counter is an int because AFin may be 255: a uint8_t would wrap to 0 and the loop would
// never end.
TypeEnsembleDroits Plage(int ADebut, int AFin) {
    TypeEnsembleDroits r;
    for (int n = ADebut; n <= AFin; ++n) r.Inclure(uint8_t(n));
    return r;
}

// Only the sets are filled; the counts keep their initial values, so two results of this function
// are equal.
TypeDroitsFonctionnels Tout() {
    TypeDroitsFonctionnels r;
    r.Droits1 = r.Droits2 = Plage(0, 255);
    return r;
}

// Sets all flags alike; a test then clears a single one, so that what changes comes from that
// flag.
TypeDroitsModeConsultation Consultation(bool ADrapeaux, uint32_t ANbAvant, uint32_t ANbApres) {
    TypeDroitsModeConsultation r;
    r.Drapeaux.fill(ADrapeaux);
    r.NbAvant = ANbAvant;
    r.NbApres = ANbApres;
    return r;
}

// The last entry is a number forced into the type, so the rules are also tried on a kind other
// than the four named ones.
const TypeGenreAutorisation genres[] = {GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult,
                                        TypeGenreAutorisation(9)};

} // namespace

// Whatever the kind: right 0 goes, everything above the masks comes, and a default is
// already within its own kind.
TEST(DroitsFonctionnels, RestrictionSelonGenre) {
    for (const TypeGenreAutorisation genre : genres) {
        SCOPED_TRACE(int(genre));
        TypeDroitsFonctionnels vide;
        RestreindreDroitsSelonGenre(vide, genre);
        // The value started empty, so all the rights found here were added by the restriction
        // itself.
        EXPECT_EQ(vide.Droits1, Plage(174, 255));
        EXPECT_EQ(vide.Droits2, Plage(235, 255));

        TypeDroitsFonctionnels tout = Tout();
        RestreindreDroitsSelonGenre(tout, genre);
        EXPECT_FALSE(tout.Droits1.Contient(0));
        EXPECT_FALSE(tout.Droits2.Contient(0));

        const TypeDroitsFonctionnels defaut = DroitsParDefautSelonGenre(genre);
        TypeDroitsFonctionnels restreint = defaut;
        RestreindreDroitsSelonGenre(restreint, genre);
        EXPECT_EQ(restreint, defaut);
    }
    EXPECT_EQ(DroitsParDefautSelonGenre(GA_Modif), DroitsParDefautSelonGenre(GA_ModifRestreinte));
    const TypeDroitsFonctionnels consult = DroitsParDefautSelonGenre(GA_Consult);
    EXPECT_EQ(consult.NbAvant, 0u);
    EXPECT_EQ(consult.NbApresDefaut, 1u);
    EXPECT_EQ(DroitsParDefautSelonGenre(GA_Admin).NbAvantDefaut, 62u);
}

// The administrator's default lacks the supplementary rights and a few others only.
TEST(DroitsFonctionnels, DroitsSupplementaires) {
    TypeDroitsFonctionnels admin = DroitsParDefautSelonGenre(GA_Admin);
    AjouterDroitsSupplementaires(admin);
    // Subtracting the administrator's rights from the full range leaves exactly those still
    // missing, so one right too many or too few fails the test.
    TypeEnsembleDroits manque1 = Plage(0, 255), manque2 = Plage(0, 255);
    manque1 -= admin.Droits1;
    manque2 -= admin.Droits2;
    TypeEnsembleDroits attendu1, attendu2;
    for (const int n : {0, 151}) attendu1.Inclure(uint8_t(n));
    for (const int n : {0, 134, 175}) attendu2.Inclure(uint8_t(n));
    EXPECT_EQ(manque1, attendu1);
    EXPECT_EQ(manque2, attendu2);
}

TEST(DroitsFonctionnels, DefautsCombines) {
    // The four calls change one argument at a time where it matters. Between a and c only the
    // second differs, and right 33 goes with it; between c and d only the first, and right 160
    // goes. Between a and b, right 94 gives way to 216 and 221.
    const TypeDroitsFonctionnels a = DroitsParDefautCombines(2, 1);
    EXPECT_TRUE(a.Droits1.Contient(33) && a.Droits1.Contient(43));
    EXPECT_TRUE(a.Droits2.Contient(94));
    const TypeDroitsFonctionnels b = DroitsParDefautCombines(5, 1);
    EXPECT_TRUE(b.Droits1.Contient(33) && b.Droits1.Contient(43));
    EXPECT_TRUE(b.Droits2.Contient(216) && b.Droits2.Contient(221));
    EXPECT_FALSE(b.Droits2.Contient(94));
    const TypeDroitsFonctionnels c = DroitsParDefautCombines(2, 0),
                                 d = DroitsParDefautCombines(0, 0);
    EXPECT_FALSE(c.Droits1.Contient(33));
    EXPECT_TRUE(c.Droits1.Contient(160));
    EXPECT_FALSE(d.Droits1.Contient(160));
    EXPECT_FALSE(d.Droits2.Contient(202));
    EXPECT_TRUE(a.Droits2.Contient(202));
    for (const auto &v : {a, b, c, d}) {
        EXPECT_EQ(v.NbAvant, 62u);
        EXPECT_EQ(v.NbApresDefaut, 1u);
    }
}

// The image: right n at bit n mod 8 of byte n div 8, then four little-endian counts. The
// caller's value is restricted too.
TEST(DroitsFonctionnels, FormeOctets) {
    TypeDroitsFonctionnels v;
    v.Droits1.Inclure(9);
    // Right 0 is put in on purpose: the conversion must remove it, both from the bytes and from v.
    v.Droits1.Inclure(0);
    v.Droits2.Inclure(2);
    v.NbAvant = 0x01020304;
    v.NbApres = 5;
    v.NbAvantDefaut = 6;
    v.NbApresDefaut = 0xA0B0C0D0;
    QByteArray octets;
    DroitsEnOctets(v, GA_Admin, octets);
    EXPECT_FALSE(v.Droits1.Contient(0));
    EXPECT_TRUE(v.Droits1.Contient(200));
    // Two sets of 32 bytes and four counts of 4 bytes: 64 + 16 = 80.
    ASSERT_EQ(octets.size(), 80);
    EXPECT_EQ(uint8_t(octets[0]), 0x00);
    EXPECT_EQ(uint8_t(octets[1]), 0x02);
    // 174 is 21 * 8 + 6, so these two rights are bits 6 and 7 of byte 21: 0x40 + 0x80.
    EXPECT_EQ(uint8_t(octets[21]), 0xC0); // 174 and 175
    // The second set starts at byte 32, where right 2 is bit 2.
    EXPECT_EQ(uint8_t(octets[32]), 0x04);
    // The two literals join in the middle of the third count. In order they read 04030201,
    // 05000000, 06000000 and d0c0b0a0, each count with its low byte first.
    EXPECT_EQ(octets.mid(64).toHex(), QByteArray("04030201050000000600000"
                                                 "0d0c0b0a0"));

    TypeDroitsFonctionnels lu;
    OctetsEnDroits(lu, GA_Admin, octets);
    EXPECT_EQ(lu, v);

    // A longer block keeps its first 80 bytes; a shorter one reads zeros past its end.
    OctetsEnDroits(lu, GA_Admin, octets + QByteArray(20, '\xFF'));
    EXPECT_EQ(lu, v);
    // 40 bytes hold the whole first set and rights 0 to 63 of the second. Right 2 therefore
    // survives, the counts read as 0, and rights 235 to 255 come back only because reading applies
    // the restriction for the kind.
    OctetsEnDroits(lu, GA_Admin, octets.left(40));
    EXPECT_EQ(lu.Droits1, v.Droits1);
    EXPECT_TRUE(lu.Droits2.Contient(2));
    EXPECT_EQ(lu.Droits2, [] {
        TypeEnsembleDroits r = Plage(235, 255);
        r.Inclure(2);
        return r;
    }());
    EXPECT_EQ(lu.NbAvant, 0u);
    EXPECT_EQ(lu.NbApresDefaut, 0u);
    OctetsEnDroits(lu, GA_Consult, QByteArray());
    EXPECT_EQ(lu.Droits1, Plage(174, 255));

    TypeEnsembleDroits ensemble, relu;
    ensemble.Inclure(255);
    // No kind is given here, so nothing is added or removed: right 255 alone is bit 7 of byte 31.
    EnsembleDroitsEnOctets(ensemble, octets);
    ASSERT_EQ(octets.size(), 32);
    EXPECT_EQ(uint8_t(octets[31]), 0x80);
    OctetsEnEnsembleDroits(relu, octets);
    EXPECT_EQ(relu, ensemble);
    // Three bytes cover rights 0 to 23, none of them set. Right 255, left in the target by the
    // previous read, must be gone.
    OctetsEnEnsembleDroits(relu, octets.left(3));
    EXPECT_EQ(relu, TypeEnsembleDroits());
}

TEST(DroitsFonctionnels, RestrictionConsultation) {
    // Without flag 6 the counts go to 0, the default counts stay.
    TypeDroitsFonctionnels consult = DroitsParDefautSelonGenre(GA_Consult);
    // Both counts are 62 and the other flags are set, so the zeros expected below come from flag 6
    // alone.
    TypeDroitsModeConsultation sans6 = Consultation(true, 62, 62);
    sans6.SetDrapeau(6, false);
    RestreindreDroitsConsultation(consult, sans6, false);
    EXPECT_EQ(consult.NbAvant, 0u);
    EXPECT_EQ(consult.NbApres, 0u);
    EXPECT_EQ(consult.NbAvantDefaut, 0u);
    EXPECT_EQ(consult.NbApresDefaut, 1u);
    EXPECT_FALSE(consult.Droits1.Contient(116));

    // Right 94 goes, and the mode's counts come, only where both counts are limited.
    struct CasCompte {
        uint32_t Avant, Apres;
        bool Garde94;
        uint32_t NbAvant, NbApres;
    };
    // 62 on either side means no limit there. With 62 and 3, or 2 and 62, the value keeps its own
    // 10 and 11; with 2 and 3 both are limited, so they replace 10 and 11.
    const CasCompte cas[] = {{62, 3, true, 10, 11}, {2, 62, true, 10, 11}, {2, 3, false, 2, 3}};
    for (const CasCompte &c : cas) {
        TypeDroitsFonctionnels v = Tout();
        v.NbAvant = 10;
        v.NbApres = 11;
        RestreindreDroitsConsultation(v, Consultation(true, c.Avant, c.Apres), false);
        EXPECT_EQ(v.Droits2.Contient(94), c.Garde94) << c.Avant;
        EXPECT_EQ(v.NbAvant, c.NbAvant);
        EXPECT_EQ(v.NbApres, c.NbApres);
        // Compares with a full value changed only in right 94 and the two counts, which shows that
        // no other right moved.
        EXPECT_EQ(v, [&] {
            TypeDroitsFonctionnels w = Tout();
            if (!c.Garde94) w.Droits2.Exclure(94);
            w.NbAvant = c.NbAvant;
            w.NbApres = c.NbApres;
            return w;
        }());
    }

    // Each missing flag takes its own rights; flag 3 takes nothing.
    struct CasDrapeau {
        int Drapeau;
        int Ensemble;
        int Droit;
    };
    // Each row names one right, in set 1 or 2, that must go with its flag. Flags 3 and 6 are
    // checked separately.
    const CasDrapeau drapeaux[] = {{1, 2, 47},   {2, 2, 31},  {9, 2, 234},  {10, 2, 191},
                                   {13, 2, 196}, {7, 1, 118}, {8, 2, 114},  {14, 2, 103},
                                   {4, 1, 52},   {5, 1, 20},  {11, 1, 135}, {12, 1, 129}};
    for (const CasDrapeau &c : drapeaux) {
        TypeDroitsFonctionnels v = Tout();
        TypeDroitsModeConsultation mode = Consultation(true, 62, 62);
        mode.SetDrapeau(c.Drapeau, false);
        RestreindreDroitsConsultation(v, mode, false);
        const TypeEnsembleDroits &ensemble = c.Ensemble == 1 ? v.Droits1 : v.Droits2;
        EXPECT_FALSE(ensemble.Contient(uint8_t(c.Droit))) << c.Drapeau;
    }
    TypeDroitsFonctionnels v = Tout();
    TypeDroitsModeConsultation sans3 = Consultation(true, 62, 62);
    sans3.SetDrapeau(3, false);
    RestreindreDroitsConsultation(v, sans3, false);
    EXPECT_EQ(v, Tout());
    // The value is still full, as the line above has just proved, so the last argument alone makes
    // flag 3 take rights 134 and 137.
    RestreindreDroitsConsultation(v, sans3, true);
    EXPECT_FALSE(v.Droits2.Contient(134) || v.Droits2.Contient(137));
}

TEST(DroitsFonctionnels, ExclusifEtTemporaire) {
    // Right 215 tells the two modes apart: exclusive mode leaves it, temporary consultation takes
    // it.
    TypeDroitsFonctionnels v = Tout();
    RestreindreDroitsModeExclusif(v);
    EXPECT_FALSE(v.Droits2.Contient(174) || v.Droits2.Contient(216) || v.Droits2.Contient(227));
    EXPECT_TRUE(v.Droits2.Contient(215));

    TypeDroitsFonctionnels t = Tout();
    RestreindreDroitsConsultationTemporaire(t, true);
    EXPECT_TRUE(t.Droits2.Contient(176));
    EXPECT_FALSE(t.Droits2.Contient(215));
    RestreindreDroitsConsultationTemporaire(t, false);
    EXPECT_TRUE(t.Droits2.Contient(176));
    // An empty value shows that false leaves right 176 as it finds it: kept when present, as in t,
    // and not granted when absent.
    TypeDroitsFonctionnels u;
    RestreindreDroitsConsultationTemporaire(u, false);
    EXPECT_FALSE(u.Droits2.Contient(176));

    RetirerDroitsOptionnels(t);
    EXPECT_FALSE(t.Droits2.Contient(146));
}
