/*
 * Checks the table that says who manages a resource, where both ends of a row are a genre plus a
 * number. The fixture prepares three rooms, one piece of equipment, a teacher and a staff member,
 * and Lien joins them. Since numbers of different genres may coincide, the tests repeat lookups
 * with the right number under the wrong genre. The last test crosses lists of resources with lists
 * of individuals and compares the sets of row numbers obtained.
 */
#include "school/professeurs/RelationRessourceGestionnaire.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TGestionnairesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationRessourceGestionnaire &R = *Base->XiRelationRessourceGestionnaire;
    // Personnel reads this number, so it must be initialised before Cpe, which is built by calling
    // that method.
    uint32_t Login = Base->CreerAuthentifiant(u"g"_s);

    uint32_t Salle(const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, 0, false, {}, 0});
    }
    uint32_t Personnel(const QString &ANom) {
        TypePersonnel r;
        Base->XiPersonnel->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = u"Anne"_s;
        // One login serves both fields, and also any further staff member created by this method.
        r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Login;
        return Base->XiPersonnel->Creer(r);
    }
    uint32_t Lien(TypeGenreRessource AGenre, uint32_t ARessource,
                  TypeGenreIndividuAuteur AGenreGestionnaire, uint32_t AGestionnaire) {
        return R.Creer(TypeRelationRessourceGestionnaire{0, AGenre, ARessource, AGenreGestionnaire,
                                                         AGestionnaire});
    }

    uint32_t S1 = Salle(u"S1"_s), S2 = Salle(u"S2"_s), S3 = Salle(u"S3"_s);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t Cpe = Personnel(u"Roux"_s);
    uint32_t Materiel =
        Base->XiMateriel->Creer(TypeMateriel{0, u"Vidéoprojecteur"_s, 1, {}, false});
};
constexpr TypeGenreRessource GSalle = TypeGenreRessource::Salle;
} // namespace

// One row per resource and manager; a manager may manage several resources.
TEST_F(TGestionnairesEssai, UniciteEtReferences) {
    const uint32_t s1Prof = Lien(GSalle, S1, GIA_Professeur, Prof);
    EXPECT_THROW(Lien(GSalle, S1, GIA_Professeur, Prof), EExceptionCreationImpossible);
    // The same manager on another room is a different key, so it is accepted where the repeated S1
    // row was refused.
    const uint32_t s2Prof = Lien(GSalle, S2, GIA_Professeur, Prof);
    const uint32_t materielProf =
        Lien(TypeGenreRessource::Materiel, Materiel, GIA_Professeur, Prof);
    EXPECT_EQ(R.NumeroRelation(GSalle, S1, GIA_Professeur, Prof), s1Prof);
    // The manager's genre is part of the key: the teacher's number under the staff genre finds
    // nothing and gives 0.
    EXPECT_EQ(R.NumeroRelation(GSalle, S1, GIA_Personnel, Prof), 0u);
    // A manager's list spans resource genres: two rooms and the equipment appear together.
    EXPECT_EQ(R.RelationsDeGestionnaire(Prof, GIA_Professeur),
              TCardinalDynArray({s1Prof, s2Prof, materielProf}));
    EXPECT_TRUE(R.RelationsDeGestionnaire(Prof, GIA_Personnel).isEmpty());

    // Each case breaks one end of the row and keeps the other valid, so the exception can come
    // only from the broken end. Both ends are tested with 0 and with a number that no row has;
    // only one piece of equipment exists, so S3 + 100 is absent from that table.
    const struct {
        const char *cas;
        TypeGenreRessource genre;
        uint32_t ressource;
        TypeGenreIndividuAuteur genreGestionnaire;
        uint32_t gestionnaire;
    } refuses[] = {
        {"sans ressource", GSalle, 0, GIA_Professeur, Prof},
        {"salle absente", GSalle, 999, GIA_Professeur, Prof},
        {"matériel absent", TypeGenreRessource::Materiel, S3 + 100, GIA_Professeur, Prof},
        {"sans gestionnaire", GSalle, S3, GIA_Personnel, 0},
        {"personnel absent", GSalle, S3, GIA_Personnel, 999},
    };
    for (const auto &c : refuses)
        EXPECT_THROW(Lien(c.genre, c.ressource, c.genreGestionnaire, c.gestionnaire),
                     EExceptionReferencementInvalide)
            << c.cas;
    // A managed room cannot go, nor its manager.
    EXPECT_THROW(Base->XiSalle->Supprimer({S1}), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TGestionnairesEssai, GestionnairesDeRessource) {
    EXPECT_TRUE(R.GestionnairesDeRessource(S1, GSalle).isEmpty());
    const uint32_t cpe = Lien(GSalle, S1, GIA_Personnel, Cpe);
    const uint32_t prof = Lien(GSalle, S1, GIA_Professeur, Prof);
    // This row on another room must not show up in the lists for S1 below.
    Lien(GSalle, S2, GIA_Professeur, Prof);
    // By increasing row number, not by key.
    EXPECT_EQ(R.RelationsDeRessource(S1, GSalle), TCardinalDynArray({cpe, prof}));
    // Managers come in the order of their rows, so the staff member, linked first, precedes the
    // teacher.
    EXPECT_EQ(R.GestionnairesDeRessource(S1, GSalle),
              (TypeIndividuAuteurDynArray{IndividuAuteur(Cpe, GIA_Personnel),
                                          IndividuAuteur(Prof, GIA_Professeur)}));
    EXPECT_TRUE(R.GestionnairesDeRessource(S1, TypeGenreRessource::Materiel).isEmpty());
}

TEST_F(TGestionnairesEssai, RelationsDeRessourcesEtGestionnaires) {
    const uint32_t s1Cpe = Lien(GSalle, S1, GIA_Personnel, Cpe);
    const uint32_t s2Prof = Lien(GSalle, S2, GIA_Professeur, Prof);
    const uint32_t s3Prof = Lien(GSalle, S3, GIA_Professeur, Prof);
    // Cpe also manages this equipment, yet the row must stay out of the results below, which ask
    // for rooms only.
    Lien(TypeGenreRessource::Materiel, Materiel, GIA_Personnel, Cpe);
    // The pupil joins the full list of individuals as someone who manages no resource, and must
    // add nothing to the results.
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);

    const TypeIndividuAuteur tous[] = {IndividuAuteur(Cpe, GIA_Personnel),
                                       IndividuAuteur(Prof, GIA_Professeur),
                                       IndividuAuteur(eleve, GIA_Eleve)};
    const TypeRecIndividusAuteur individus(tous);
    const TypeIndividuAuteur prof[] = {IndividuAuteur(Prof, GIA_Professeur)};
    // The pupil has the number of a manager of a different genre: ignored.
    const TypeIndividuAuteur memeNumero[] = {IndividuAuteur(Cpe, GIA_Eleve),
                                             IndividuAuteur(Prof, GIA_Responsable)};
    // The first case crosses three rooms with three individuals and keeps only the three pairs
    // that have a row. In the second, S1 is managed by Cpe alone, so asking for the teacher over
    // S1 and S2 leaves s2Prof.
    const struct {
        const char *cas;
        TCardinalDynArray ressources;
        TypeRecIndividusAuteur individus;
        TypeEnsembleCardinal attendu;
    } cas[] = {
        {"toutes", {S3, S1, S2}, individus, {s1Cpe, s2Prof, s3Prof}},
        {"le professeur", {S1, S2}, TypeRecIndividusAuteur(prof), {s2Prof}},
        {"gestionnaire d'aucune", {S1}, TypeRecIndividusAuteur(prof), {}},
        {"autres genres", {S1, S2, S3}, TypeRecIndividusAuteur(memeNumero), {}},
        {"aucune ressource", {}, individus, {}},
    };
    for (const auto &c : cas) {
        // The span only views the case's array, which outlives the call. The cast is there because
        // Qt sizes are signed while a span takes an unsigned one.
        const TypeEnsembleCardinal r = R.RelationsDeRessourcesEtGestionnaires(
            GSalle,
            std::span<const uint32_t>(c.ressources.constData(), size_t(c.ressources.size())),
            c.individus);
        EXPECT_EQ(r, c.attendu) << c.cas;
        // A pair without a row must not leave its 0 in the set, unlike in the search for a single
        // resource below.
        EXPECT_FALSE(r.Contains(0)) << c.cas;
    }
    // For one resource, a given manager without a row leaves 0.
    EXPECT_EQ(R.RelationsDeRessourceEtGestionnaires(GSalle, S1, individus),
              TypeEnsembleCardinal({0, s1Cpe}));
    // Individuals of genres that manage nothing are not even looked up.
    EXPECT_EQ(R.RelationsDeRessourceEtGestionnaires(GSalle, S1, TypeRecIndividusAuteur(memeNumero)),
              TypeEnsembleCardinal());
}
