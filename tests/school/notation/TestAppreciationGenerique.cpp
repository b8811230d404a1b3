/*
 * Checks the library of ready-made texts, which are grouped in families and belong either to one
 * teacher or, with owner 0, to the whole school. The fixture creates families and texts through
 * short helpers, and the tests look at what makes each of them unique, how lists are ordered and
 * how a teacher's own texts are combined with the common ones. A family has to be created before
 * its texts, since a text needs a valid family number.
 */
#include "school/notation/AppreciationGenerique.h"
#include "school/notation/FamilleGenerique.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TAppreciationsGeneriquesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiFamilleGenerique &F = *Base->XiFamilleGenerique;
    TXiAppreciationGenerique &A = *Base->XiAppreciationGenerique;
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t Famille(uint32_t AProfesseur, const QString &ALibelle,
                     TypeGenreFamilleGenerique AGenre = TypeGenreFamilleGenerique::Conseil) {
        return F.Creer(TypeFamilleGenerique{0, AGenre, AProfesseur, ALibelle});
    }
    uint32_t Texte(uint32_t AFamille, uint32_t AProfesseur, const QString &ALibelle) {
        return A.Creer(TypeAppreciationGenerique{0, AFamille, ALibelle, AProfesseur});
    }
    // Copies the list into an array, keeping its order, so that a result can be compared with an
    // expected array in one check.
    static TCardinalDynArray Numeros(const TypeListeCardinal &AListe) {
        TCardinalDynArray r;
        for (int32_t i = 0; i < AListe.Count(); ++i) r.push_back(AListe[i]);
        return r;
    }
};
} // namespace

TEST_F(TAppreciationsGeneriquesEssai, ProprietaireDansLaCle) {
    const uint32_t conseils = Famille(0, u"Conseils"_s);
    const uint32_t commune = Texte(conseils, 0, u"Peut mieux faire"_s);
    // Same family and same wording as the common text, but another owner, so both can exist.
    // Repeating it for the same owner is refused on the next line.
    const uint32_t sienne = Texte(conseils, Prof, u"Peut mieux faire"_s);
    EXPECT_THROW(Texte(conseils, Prof, u"Peut mieux faire"_s), EExceptionCreationImpossible);
    // Case tells two texts apart; the case-blind key keeps them side by side.
    const uint32_t majuscules = Texte(conseils, 0, u"PEUT MIEUX FAIRE"_s);
    const uint32_t bien = Texte(conseils, 0, u"Bien"_s);
    // The order is not that of creation: sienne was created before majuscules but is listed after
    // it, and bien, created last, comes first.
    EXPECT_EQ(A.AppreciationsDeFamille(conseils),
              TableauCardinal({bien, commune, majuscules, sienne}));
    EXPECT_EQ(A.AppreciationsDeProfesseur(Prof), TableauCardinal({sienne}));
    EXPECT_THROW(Texte(0, 0, u"Sans famille"_s), EExceptionReferencementInvalide);

    // The families: one name per kind and owner, case included.
    EXPECT_THROW(Famille(0, u"Conseils"_s), EExceptionCreationImpossible);
    const uint32_t casse = Famille(0, u"CONSEILS"_s);
    // The name is already used by the school, but for another kind, so this is a separate family.
    // The list below still returns it, because it filters by owner and not by kind.
    const uint32_t autreGenre = Famille(0, u"Conseils"_s, TypeGenreFamilleGenerique::Avis);
    const uint32_t duProf = Famille(Prof, u"Conseils"_s);
    EXPECT_EQ(F.FamillesDeProfesseur(0), TableauCardinal({conseils, casse, autreGenre}));
    EXPECT_EQ(F.FamillesDeProfesseur(Prof), TableauCardinal({duProf}));
    // The family still has texts pointing to it, so the deletion is refused and no text is left
    // without a family.
    EXPECT_THROW(F.Supprimer(TCardinalDynArray{conseils}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TAppreciationsGeneriquesEssai, AppreciationsDeFamillePourProfesseur) {
    const uint32_t conseils = Famille(0, u"Conseils"_s);
    // Zélé is created before Assidu on purpose: the expected lists put Assidu first, which shows
    // that they are sorted by text.
    const uint32_t zele = Texte(conseils, 0, u"Zélé"_s), assidu = Texte(conseils, 0, u"Assidu"_s);
    const uint32_t sienne = Texte(conseils, Prof, u"Travail"_s);
    // A common text in another family, which must appear in none of the results below.
    Texte(Famille(0, u"Autres"_s), 0, u"Ailleurs"_s);
    // The chosen owner's texts come first and the common ones are added after them when asked for.
    // For owner 0 both parts are the same two texts, so asking for the common ones lists them
    // twice.
    const struct {
        uint32_t Professeur;
        bool AvecCommunes;
        TCardinalDynArray Attendu;
    } cas[] = {
        {Prof, false, {sienne}},
        {Prof, true, {sienne, assidu, zele}},
        {0, false, {assidu, zele}},
        {0, true, {assidu, zele, assidu, zele}}, // the school's twice
    };
    for (const auto &c : cas)
        EXPECT_EQ(
            Numeros(A.AppreciationsDeFamillePourProfesseur(conseils, c.Professeur, c.AvecCommunes)),
            c.Attendu)
            << c.Professeur << " " << c.AvecCommunes;
}
