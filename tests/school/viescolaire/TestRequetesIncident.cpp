/*
 * Checks the queries that start from a disciplinary incident: the measure taken against a pupil,
 * the file of its author, the staff allowed as viewers, and the reasons attached to it. The
 * fixture creates two pupils and two incidents through the helpers of TDisciplineEssai, and each
 * test links its own records to them before questioning Q. Several links are laid so that a query
 * matching only the incident, or only the pupil, would return the wrong record.
 */
#include "school/viescolaire/RequetesIncident.h"

#include "school/viescolaire/DisciplineEssai.h"

#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/GenreFonctionPersonnel.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/GenreRessourcePunitionSanction.h"
#include "school/viescolaire/GenreSanction.h"
#include "school/viescolaire/GenreStatutProtagonisteIncident.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TRequetesIncidentEssai : TDisciplineEssai {
    // Members are initialised in the order of their declaration and after the base part, so Base
    // and the helpers Eleve and Incident are usable here.
    TRequetesIncident &Q = *Base->RequetesIncident;
    uint32_t Anne = Eleve(u"Anne"_s), Bruno = Eleve(u"Bruno"_s);
    // Times are fractions of a day, so 0.4 is 09:36. The second incident lies outside the current
    // school year, which the last part of Motifs relies on.
    uint32_t Bagarre = Incident(Lundi + 0.4), Vol = Incident(Jour(2020, 5, 4) + 0.4);

    uint32_t Protagoniste(uint32_t AIncident, uint32_t AEleve,
                          TypeGenreStatutProtagonisteIncident AStatut, uint32_t ADossier) {
        // The empty braces zero the fields that are not set below. A file number of 0 means that
        // the person has no file.
        TypeRelationIncidentProtagoniste r{};
        r.NumeroIncident = AIncident;
        r.GenreProtagonisteIncident = GIA_Eleve;
        r.NumeroProtagonisteIncident = AEleve;
        r.Statut = AStatut;
        r.NumeroDossier = ADossier;
        return Base->XiRelationIncidentProtagoniste->Creer(r);
    }
};

} // namespace

TEST_F(TRequetesIncidentEssai, MesureDeLEleve) {
    const uint32_t retenue = NaturePunition(GP_Retenues);
    const uint32_t punitionAnne = Punition(Anne, retenue), punitionBruno = Punition(Bruno, retenue);
    const uint32_t sanctionAnne = Sanction(Anne, GS_Blame, Lundi);
    // Bruno's punishment is linked first, so the query for Anne has to pass over it instead of
    // taking the first measure of the incident.
    Mesure(Bagarre, GRPS_Punition, punitionBruno);
    Mesure(Bagarre, GRPS_Punition, punitionAnne);
    Mesure(Vol, GRPS_Punition, punitionAnne);
    EXPECT_EQ(Q.MesureDeLEleveDansLIncident(Anne, Bagarre),
              (TypeMesureDIncident{punitionAnne, GRPS_Punition}));
    // The sanction wins over the punishment.
    Mesure(Bagarre, GRPS_Sanction, sanctionAnne);
    EXPECT_EQ(Q.MesureDeLEleveDansLIncident(Anne, Bagarre),
              (TypeMesureDIncident{sanctionAnne, GRPS_Sanction}));
    // Anne's sanction changes nothing for Bruno, who keeps his own punishment in the same
    // incident.
    EXPECT_EQ(Q.MesureDeLEleveDansLIncident(Bruno, Bagarre),
              (TypeMesureDIncident{punitionBruno, GRPS_Punition}));
    // The theft carries a measure for Anne only, so Bruno gets the default value, as does any
    // query on incident 0.
    EXPECT_EQ(Q.MesureDeLEleveDansLIncident(Bruno, Vol), TypeMesureDIncident{});
    EXPECT_EQ(Q.MesureDeLEleveDansLIncident(Anne, 0), TypeMesureDIncident{});
}

TEST_F(TRequetesIncidentEssai, DossierDeLEleveAuteur) {
    TypeDossier d;
    Base->XiDossier->ValeursParDefautDe(d);
    d.NumeroEleve = Anne;
    const uint32_t dossier = Base->XiDossier->Creer(d);
    Protagoniste(Bagarre, Anne, GSP_Victime, 0);
    EXPECT_EQ(Q.DossierDeLEleveAuteur(Bagarre, Anne), 0u);
    // Anne now appears twice in the same incident, as victim without a file and as author with
    // one; the author's entry gives the answer.
    Protagoniste(Bagarre, Anne, GSP_Auteur, dossier);
    Protagoniste(Vol, Bruno, GSP_Auteur, dossier);
    EXPECT_EQ(Q.DossierDeLEleveAuteur(Bagarre, Anne), dossier);
    // Bruno is an author with a file, but in the other incident, so both the incident and the
    // pupil have to match.
    EXPECT_EQ(Q.DossierDeLEleveAuteur(Bagarre, Bruno), 0u);
}

TEST_F(TRequetesIncidentEssai, PersonnelViseur) {
    TXiFonctionPersonnel &fonctions = *Base->XiFonctionPersonnel;
    const uint32_t copie =
        Base->XiCopieUtilisateur->Creer(TypeCopieUtilisateur{0, u"Durand"_s, u"Anne"_s, 3, 0});
    const auto personnel = [&](uint32_t AFonction, uint32_t ACopie) {
        // The current number of staff goes into the name, so each call creates a differently named
        // person.
        const uint32_t n = Personnel(u"Martin %1"_s.arg(Base->XiPersonnel->NombreArticles()));
        TypePersonnel r = *Base->XiPersonnel->Get(n);
        r.NumeroFonction = AFonction;
        r.NumeroCopieUtilisateur = ACopie;
        Base->XiPersonnel->Modifier(n, &r);
        return n;
    };
    // Calling first needs a non-empty list, so the base must already hold a function of each of
    // these three kinds.
    const uint32_t direction = fonctions.FonctionsDeGenre(FP_Direction).first();
    const uint32_t vieScolaire = fonctions.FonctionsDeGenre(FP_DirIzirorar).first();
    const uint32_t surveillance = fonctions.FonctionsDeGenre(FP_Encadrement).first();
    // The functions of direction and vieScolaire are enough by themselves, whereas surveillance
    // also needs a user copy. No function, or number 0, gives false. The person kind is tested as
    // well as the number: a direction member's number under GIA_Professeur is refused.
    const struct {
        TypeGenreIndividuAuteur Genre;
        uint32_t Numero;
        bool Viseur;
    } cas[] = {
        {GIA_Personnel, personnel(0, 0), false},
        {GIA_Personnel, personnel(surveillance, 0), false},
        {GIA_Personnel, personnel(surveillance, copie), true},
        {GIA_Personnel, personnel(direction, 0), true},
        {GIA_Personnel, personnel(vieScolaire, 0), true},
        {GIA_Personnel, 0, false},
        // Never a teacher, nor anyone but staff, even under a viewing staff member's number.
        {GIA_Professeur, Professeur(u"Petit"_s), false},
        {GIA_Professeur, personnel(direction, 0), false},
        {GIA_Administratif, 0, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.EstPersonnelViseur(c.Genre, c.Numero), c.Viseur)
            << int(c.Genre) << " " << c.Numero;
}

TEST_F(TRequetesIncidentEssai, Motifs) {
    const uint32_t insulte = Objet(u"Insulte"_s, false, true);
    const uint32_t ancien = Objet(u"Ancien"_s, true, false, true);
    const uint32_t retard = Objet(u"Retard"_s, true);
    // This incident receives no reason, so it adds nothing to the unions and answers false when
    // asked for a published one.
    const uint32_t menace = Incident(Lundi + 1);
    Motif(MD_Incident, Bagarre, insulte);
    Motif(MD_Incident, Bagarre, retard);
    Motif(MD_Incident, Vol, ancien);
    Motif(MD_Incident, Vol, insulte);
    EXPECT_EQ(Q.MotifsDIncident(Bagarre), (TypeEnsembleCardinal{insulte, retard}));
    const TCardinalDynArray incidents{Bagarre, Vol, menace};
    // The second argument is the last index to read, included: 0 reads the first incident, 2 reads
    // all three and -1 reads none.
    EXPECT_EQ(Q.MotifsDIncidents(incidents, 0), (TypeEnsembleCardinal{insulte, retard}));
    // The insult is attached to both incidents but appears once, since the result is a set.
    EXPECT_EQ(Q.MotifsDIncidents(incidents, 2), (TypeEnsembleCardinal{insulte, ancien, retard}));
    EXPECT_EQ(Q.MotifsDIncidents(incidents, -1), TypeEnsembleCardinal{});
    EXPECT_EQ(Q.MotifsHistorisesDIncident(Vol).Items(), TCardinalDynArray{ancien});
    const TCardinalDynArray objets{retard, ancien};
    EXPECT_EQ(Q.IncidentsDeMotifs(objets, 0), TypeEnsembleCardinal{Bagarre});
    // Index 0 reads only the lateness, found in the fight; index 1 adds the old reason, found in
    // the theft.
    EXPECT_EQ(Q.IncidentsDeMotifs(objets, 1), (TypeEnsembleCardinal{Bagarre, Vol}));
    // An index past the array stops at its end.
    EXPECT_EQ(Q.IncidentsDeMotifs(objets, 5), (TypeEnsembleCardinal{Bagarre, Vol}));

    // The starting value 99 must vanish: the call replaces the list. Vol is listed there and still
    // belongs to the returned set.
    TCardinalDynArray horsAnnee{99};
    EXPECT_EQ(Q.IncidentsDeMotifAvecHorsAnnee(insulte, horsAnnee),
              (TypeEnsembleCardinal{Bagarre, Vol}));
    EXPECT_EQ(horsAnnee, TCardinalDynArray{Vol});

    // Both incidents carry the insult, so it is the old reason that makes a file mandatory for the
    // theft.
    EXPECT_TRUE(Q.IncidentAUnMotifADossierObligatoire(Vol));
    EXPECT_FALSE(Q.IncidentAUnMotifADossierObligatoire(Bagarre));
    EXPECT_FALSE(Q.UnDesIncidentsAUnMotifADossierObligatoire(incidents, 0));
    // Index 0 stops at the fight, which needs no file; index 1 reaches the theft and turns the
    // answer to true.
    EXPECT_TRUE(Q.UnDesIncidentsAUnMotifADossierObligatoire(incidents, 1));
    EXPECT_TRUE(Q.IncidentAUnMotifPublie(Bagarre));
    EXPECT_FALSE(Q.IncidentAUnMotifPublie(menace));
}
