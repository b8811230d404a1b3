/*
 * Checks three linked tables: digital kiosk resources, their attribution to individuals or whole
 * genres, and the preferences of a teacher for a resource, with or without a course. The fixture
 * wraps the creation of each kind of row. A resource must exist before an attribution or a
 * preference can name it, and the tests also cover duplicate keys, missing references and lookups
 * of unknown numbers.
 */
#include "school/enseignements/AttributionRessourceKiosque.h"
#include "school/enseignements/PreferenceRessourceKiosque.h"
#include "school/enseignements/RessourceNumeriqueKiosque.h"
#include "school/requetes/RequetesRessourceNumeriqueKiosque.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The references are bound to tables owned by Base, so Base has to stay declared first.
struct TKiosqueEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRessourceNumeriqueKiosque &Ressources = *Base->XiRessourceNumeriqueKiosque;
    TXiAttributionRessourceKiosque &Attributions = *Base->XiAttributionRessourceKiosque;
    TXiPreferenceRessourceKiosque &Preferences = *Base->XiPreferenceRessourceKiosque;

    uint32_t Ressource(const QString &AUAI, const QString &AKiosque, const QString &AId) {
        TypeRessourceNumeriqueKiosque r{};
        r.UAI = AUAI;
        r.Kiosque = AKiosque;
        r.IdRessource = AId;
        return Ressources.Creer(r);
    }
    // ANumero is read together with AGenre: a teacher's number for GRAK_Professeur, 0 for a
    // profile.
    uint32_t Attribuer(uint32_t ARessource, TypeGenreRessourceAttributionKiosque AGenre,
                       uint32_t ANumero) {
        return Attributions.Creer(TypeAttributionRessourceKiosque{0, ARessource, AGenre, ANumero});
    }
    // The individual is a teacher and the context a course in all the preferences made here;
    // ACours 0 means no course.
    uint32_t Preferer(uint32_t ARessource, uint32_t AProfesseur, uint32_t ACours,
                      TypeGenreStatutPreferenceKiosque AStatut = GSPK_Defaut) {
        return Preferences.Creer(TypePreferenceRessourceKiosque{
            0, ARessource, GIA_Professeur, AProfesseur, GCPK_Cours, ACours, AStatut});
    }
};
} // namespace

// One row per establishment, kiosk and identifier; kiosk and identifier compared exactly.
TEST_F(TKiosqueEssai, Ressources) {
    const uint32_t a = Ressource(u"0750001A"_s, u"K1"_s, u"R1"_s);
    const uint32_t b = Ressource(u"0750002B"_s, u"K1"_s, u"R1"_s);
    // Differs from the first row only by the case of the identifier, and is accepted as another
    // resource.
    const uint32_t casse = Ressource(u"0750001A"_s, u"K1"_s, u"r1"_s);
    Ressource(u"0750001a"_s, u"K1"_s, u"R1"_s); // the establishment code keeps its case too
    EXPECT_THROW(Ressource(u"0750001A"_s, u"K1"_s, u"R1"_s), EExceptionCreationImpossible);

    EXPECT_EQ(Ressources.NumeroRessourceKiosque(u"0750002B"_s, u"K1"_s, u"R1"_s), b);
    EXPECT_EQ(Ressources.NumeroRessourceKiosque(u"0750002B"_s, u"k1"_s, u"R1"_s), 0u);
    TypeEnsembleCardinal identiques;
    // Identical resources share kiosk and identifier whatever their establishment. For b these are
    // a, b itself and the row of 0750001a, hence 3; r1 stays out because of its case.
    Ressources.RessourcesIdentiques(identiques, b);
    EXPECT_EQ(identiques.Count(), 3);
    EXPECT_TRUE(identiques.Contains(a) && identiques.Contains(b));
    // The set still holds three numbers here and ends with one, so the call replaces its content
    // instead of adding to it.
    Ressources.RessourcesIdentiques(identiques, casse);
    EXPECT_TRUE(identiques.IsEqual({casse}));
    // An unknown number empties the set and does not throw.
    Ressources.RessourcesIdentiques(identiques, 999);
    EXPECT_TRUE(identiques.IsEmpty());
    Ressources.RessourcesDeKiosque(identiques, u"K1"_s, u"R2"_s);
    EXPECT_TRUE(identiques.IsEmpty());
}

// Number 0 gives a resource to a whole genre; the profiles name no table.
TEST_F(TKiosqueEssai, Attributions) {
    const uint32_t r = Ressource(u"U"_s, u"K"_s, u"R"_s), autre = Ressource(u"U"_s, u"K"_s, u"S"_s);
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    const uint32_t profil = Attribuer(r, GRAK_ProfilEleve, 0);
    const uint32_t a = Attribuer(r, GRAK_Professeur, prof),
                   b = Attribuer(autre, GRAK_Professeur, prof);
    EXPECT_THROW(Attribuer(r, GRAK_Professeur, prof), EExceptionCreationImpossible);
    // A teacher's number must exist, whereas the profile above was accepted with 0.
    EXPECT_THROW(Attribuer(r, GRAK_Professeur, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Attribuer(0, GRAK_ProfilEleve, 0), EExceptionReferencementInvalide);

    const TRequetesRessourceNumeriqueKiosque &q = *Base->RequetesRessourceNumeriqueKiosque;
    EXPECT_TRUE(q.EstAttribueeAuGenre(r, GRAK_ProfilEleve));
    EXPECT_FALSE(q.EstAttribueeAuGenre(r, GRAK_ProfilProfesseur));
    // r is given to one teacher, which does not make it given to the whole genre of teachers.
    EXPECT_FALSE(q.EstAttribueeAuGenre(r, GRAK_Professeur));
    EXPECT_FALSE(q.EstAttribueeAuGenre(autre, GRAK_ProfilEleve));

    EXPECT_EQ(Attributions.NumeroAttribution(r, GRAK_Professeur, prof), a);
    // Despite the method's name, the number passed is that of the receiving teacher, and the
    // answer spans both resources.
    EXPECT_EQ(Attributions.AttributionsDeRessource(prof, GRAK_Professeur),
              (TCardinalDynArray{a, b}));
    // a comes before profil although profil was created first.
    EXPECT_EQ(Attributions.AttributionsDeRessourceNumerique(r), (TCardinalDynArray{a, profil}));
    // r is still named by the attributions a and profil when its deletion is refused.
    EXPECT_ANY_THROW(Ressources.Supprimer(TCardinalDynArray{r}));
}

// The individual is required, the course is not; one row per quintuple.
TEST_F(TKiosqueEssai, Preferences) {
    const uint32_t r = Ressource(u"U"_s, u"K"_s, u"R"_s);
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    TypeCours c;
    Base->XiCours->ValeursParDefautDe(c);
    // The duration is the one field set by hand on top of the course defaults.
    c.Duree = 1;
    const uint32_t cours = Base->XiCours->Creer(c);

    const uint32_t sansCours = Preferer(r, prof, 0);
    const uint32_t dansCours = Preferer(r, prof, cours, GSPK_Choisi);
    // The existing row has the status GSPK_Choisi and this one the default status; it is refused
    // all the same, so the status is not part of the key.
    EXPECT_THROW(Preferer(r, prof, cours), EExceptionCreationImpossible);
    EXPECT_THROW(Preferer(r, 0, cours), EExceptionReferencementInvalide);
    // A course may be absent, but a number other than 0 must exist.
    EXPECT_THROW(Preferer(r, prof, 999), EExceptionReferencementInvalide);

    EXPECT_EQ(Preferences.NumeroPreference(r, GIA_Professeur, prof, GCPK_Cours, cours), dansCours);
    // Context number 0 selects the preferences without a course; it is not a wildcard, since
    // dansCours is left out.
    EXPECT_EQ(Preferences.PreferencesDeIndividuDansContexte(GIA_Professeur, prof, GCPK_Cours, 0),
              TCardinalDynArray{sansCours});
    EXPECT_EQ(Preferences.PreferencesDeContexte(GCPK_Cours, cours), TCardinalDynArray{dansCours});
    EXPECT_EQ(Preferences.PreferencesDeProfesseur(prof), (TCardinalDynArray{sansCours, dansCours}));
    EXPECT_TRUE(Preferences.EstStatutDefaut(sansCours));
    EXPECT_FALSE(Preferences.EstStatutDefaut(dansCours));
    // An unknown preference answers false, the same as one with another status.
    EXPECT_FALSE(Preferences.EstStatutDefaut(999));
}
