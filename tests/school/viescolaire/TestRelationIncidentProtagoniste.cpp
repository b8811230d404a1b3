/*
 * Checks the rows that tie people to an incident, each with a status such as author, victim or
 * witness. A person is a genre plus a number, since pupils, teachers and staff come from separate
 * tables. The tests cover uniqueness, ordering, web publication and references to other tables.
 * The fixture supplies the people and one incident, Bagarre, and Protagoniste() adds a row to it
 * or to another incident.
 */
#include "school/viescolaire/RelationIncidentProtagoniste.h"

#include "school/viescolaire/IncidentEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Eleve.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/GenreProtagonisteIncident.h"
#include "school/viescolaire/GenreStatutProtagonisteIncident.h"

using namespace Qt::StringLiterals;

namespace {
struct TProtagonistesEssai : TIncidentsEssai {
    TXiRelationIncidentProtagoniste &P = *Base->XiRelationIncidentProtagoniste;
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s);
    uint32_t Prof = Professeur(u"Martin"_s);
    uint32_t Cpe = Personnel(u"Roux"_s);
    uint32_t Bagarre = Incident(Jour(2024, 3, 11) + 0.4);

    uint32_t Protagoniste(uint32_t AIncident, TypeGenreIndividuAuteur AGenre, uint32_t ANumero,
                          TypeGenreStatutProtagonisteIncident AStatut, bool APublie = false) {
        // Fields not set below stay at their initial value; in particular the row names no file of
        // the pupil, which is accepted.
        TypeRelationIncidentProtagoniste r{};
        r.NumeroIncident = AIncident;
        r.GenreProtagonisteIncident = AGenre;
        r.NumeroProtagonisteIncident = ANumero;
        r.Statut = AStatut;
        r.PublicationWeb = APublie;
        return P.Creer(r);
    }
};
} // namespace

// A person holds each status once in an incident, and may hold several.
TEST_F(TProtagonistesEssai, UnStatutUneFois) {
    const uint32_t auteur = Protagoniste(Bagarre, GIA_Eleve, Eleve1, GSP_Auteur);
    const uint32_t victime = Protagoniste(Bagarre, GIA_Eleve, Eleve1, GSP_Victime);
    EXPECT_NE(auteur, victime);
    EXPECT_THROW(Protagoniste(Bagarre, GIA_Eleve, Eleve1, GSP_Victime),
                 EExceptionCreationImpossible);
    // Nor by a change.
    TypeRelationIncidentProtagoniste r = *P.Get(victime);
    r.Statut = GSP_Auteur;
    EXPECT_THROW(P.Modifier(victime, r), EExceptionModificationImpossible);
    // The refused change left the stored row as it was; only the local copy r carries the new
    // status.
    EXPECT_EQ(P.Get(victime)->Statut, GSP_Victime);
    // The same status in another incident, or for the same number of another genre.
    const uint32_t autre = Incident(Jour(2024, 3, 12));
    EXPECT_NE(Protagoniste(autre, GIA_Eleve, Eleve1, GSP_Victime), 0u);
    EXPECT_NE(Protagoniste(Bagarre, GIA_Professeur, Prof, GSP_Victime), 0u);

    EXPECT_EQ(P.RelationDeProtagoniste(Bagarre, GIA_Eleve, Eleve1, GSP_Victime), victime);
    // The pupil is in the incident, but not as a witness: the status is part of the key, so the
    // answer is 0.
    EXPECT_EQ(P.RelationDeProtagoniste(Bagarre, GIA_Eleve, Eleve1, GSP_Temoin), 0u);
    EXPECT_EQ(P.NumeroRelationDeProtagoniste(Bagarre, {Eleve1, GIA_Eleve, GSP_Auteur}), auteur);
    EXPECT_EQ(P.GetProtagoniste(victime),
              (TypeProtagonisteIncident{Eleve1, GIA_Eleve, GSP_Victime}));
    EXPECT_EQ(P.GetProtagoniste(999), TypeProtagonisteIncident{});
}

TEST_F(TProtagonistesEssai, Ordres) {
    // The rows are created in a mixed order, so that the lists below cannot match by mere order of
    // creation.
    const uint32_t temoinCpe = Protagoniste(Bagarre, GIA_Personnel, Cpe, GSP_Temoin);
    const uint32_t victime2 = Protagoniste(Bagarre, GIA_Eleve, Eleve2, GSP_Victime);
    const uint32_t temoinProf = Protagoniste(Bagarre, GIA_Professeur, Prof, GSP_Temoin);
    const uint32_t auteur1 = Protagoniste(Bagarre, GIA_Eleve, Eleve1, GSP_Auteur);
    const uint32_t victimeProf = Protagoniste(Bagarre, GIA_Professeur, Prof, GSP_Victime);
    const uint32_t ailleurs =
        Protagoniste(Incident(Jour(2024, 3, 1)), GIA_Professeur, Prof, GSP_Auteur);
    // GIA_Personnel < GIA_Professeur < GIA_Eleve, then the status.
    EXPECT_EQ(P.RelationsDIncident(Bagarre),
              (TCardinalDynArray({temoinCpe, victimeProf, temoinProf, auteur1, victime2})));
    // Gathers the rows of one person across incidents. The genre is needed because a pupil may
    // have the same number as this teacher. ailleurs comes first although it was created last.
    EXPECT_EQ(P.RelationsDeProtagoniste(Prof, GIA_Professeur),
              (TCardinalDynArray({ailleurs, victimeProf, temoinProf})));
    EXPECT_EQ(P.RelationsDIncident(999).size(), 0);
}

TEST_F(TProtagonistesEssai, PublicationWeb) {
    // All three rows are published, so a false answer below comes from the status or the person,
    // not from the flag. Eleve1 is only a witness and gets false as author; Eleve2 is an author
    // and gets true.
    Protagoniste(Bagarre, GIA_Eleve, Eleve1, GSP_Temoin, true);
    Protagoniste(Bagarre, GIA_Eleve, Eleve2, GSP_Auteur, true);
    Protagoniste(Bagarre, GIA_Professeur, Prof, GSP_Auteur, true);
    const struct {
        uint32_t eleve;
        bool attendu;
    } auteurs[] = {{Eleve1, false}, {Eleve2, true}, {999, false}};
    for (const auto &c : auteurs)
        EXPECT_EQ(P.GetPublicationWebDeLEleveAuteur(Bagarre, c.eleve), c.attendu) << c.eleve;
    EXPECT_TRUE(P.GetPublicationWebDeProtagoniste(Bagarre, {Eleve1, GIA_Eleve, GSP_Temoin}));
    // A status the person does not hold gives false, even though the same pupil is published as a
    // witness.
    EXPECT_FALSE(P.GetPublicationWebDeProtagoniste(Bagarre, {Eleve1, GIA_Eleve, GSP_Victime}));
    EXPECT_FALSE(P.GetPublicationWebDeLEleveAuteur(999, Eleve2));
}

TEST_F(TProtagonistesEssai, ReferencesEtDossier) {
    // Each case breaks one reference. The genre chooses the table in which the person is looked
    // up, so an absent pupil and an absent staff member are tried separately.
    const struct {
        const char *cas;
        uint32_t incident;
        TypeGenreIndividuAuteur genre;
        uint32_t numero;
    } refuses[] = {
        {"sans incident", 0, GIA_Eleve, Eleve1},
        {"incident absent", 999, GIA_Eleve, Eleve1},
        {"sans personne", Bagarre, GIA_Eleve, 0},
        {"élève absent", Bagarre, GIA_Eleve, 999},
        {"personnel absent", Bagarre, GIA_Personnel, 999},
    };
    for (const auto &c : refuses)
        EXPECT_THROW(Protagoniste(c.incident, c.genre, c.numero, GSP_Auteur),
                     EExceptionReferencementInvalide)
            << c.cas;

    TypeDossier d;
    Base->XiDossier->ValeursParDefautDe(d);
    d.NumeroEleve = Eleve1;
    const uint32_t dossier = Base->XiDossier->Creer(d);
    TypeRelationIncidentProtagoniste r{};
    r.NumeroIncident = Bagarre;
    r.GenreProtagonisteIncident = GIA_Eleve;
    r.NumeroProtagonisteIncident = Eleve1;
    r.NumeroDossier = dossier;
    const uint32_t lien = P.Creer(r);
    EXPECT_EQ(P.GetNumeroDossier(lien), dossier);
    // An unknown row answers 0, the same value as a row that names no file.
    EXPECT_EQ(P.GetNumeroDossier(999), 0u);
    EXPECT_EQ(P.RelationsDeDossier(dossier), TCardinalDynArray({lien}));
    // The row names no letter or text message template, and 0 finds it: searching for 0 returns
    // the rows without one.
    EXPECT_EQ(P.RelationsDeLettreType(0), TCardinalDynArray({lien}));
    EXPECT_EQ(P.RelationsDeSMSType(0), TCardinalDynArray({lien}));
    r.NumeroDossier = 999;
    // The status changes too, so that the row does not repeat the one already stored; otherwise
    // the refusal could come from the duplicate and not from the unknown file.
    r.Statut = GSP_Temoin;
    EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide);

    // Neither the incident nor the pupil goes while the row names them.
    EXPECT_THROW(I.Supprimer({Bagarre}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiEleve->Supprimer({Eleve1}), EExceptionReferencementArticleSurSuppression);
    // The order matters: the row has to go first, as the incident was refused deletion two steps
    // above while the row still named it.
    P.Supprimer({lien});
    I.Supprimer({Bagarre});
    EXPECT_FALSE(I.Existe(Bagarre));
}
