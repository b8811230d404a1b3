#include "stored/NetBaseEcoleEssai.h"
#include "stored/PresenceTablesEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationCours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/enseignements/IManuel.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationIManuelRessource.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationNiveauPeriodeNotation.h"
#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

// Which bases store which of the course, pupil, assessment, group and subject relations: the
// minimum version, by the product that wrote the base where it depends on it.
TEST(NetRelationsStockees, SelonProduitEtVersion) {
    VerifierPresenceTables({
        {TypeProduitOrlek(0), {5, 0, 0, 0}, {"RELATIONCOURS", "RELATIONFAMILLE"}, {}},
        {PKV_TAV,
         {27, 9, 0, 0},
         {"RELATIONELEVECLASSERATTACHEMENT", "RELATIONLISTEDIFFUSIONENTITE"},
         {"RELATIONDEMANDETRAVAUXDOCJOINTETABLISSEMENT", "RELATIONENTITESYNC",
          "RELATIONNIVEAUPALIER"}},
        {PKV_TAV,
         {2017, 0, 0, 0},
         {"RELATIONDEMANDETRAVAUXDOCJOINTETABLISSEMENT", "RELATIONENTITESYNC",
          "RELATIONNIVEAUPALIER"},
         {}},
        {PKV_TAV,
         {26, 9, 0, 0},
         {"RELATIONELEVEGROUPECOMPATIBILITE", "RELATIONINCOMPATIBILITEELEVECLASSEPREV"},
         {"RELATIONELEVECLASSERATTACHEMENT", "RELATIONPARCOURSPERIODENOTATION",
          "RELATIONMESSAGEDOCJOINTETABLISSEMENT"}},
        {PKV_TAV,
         {16, 0, 0, 0},
         {"RELATIONDOSSIERINFOMEDICAL", "RELATIONPALIERPILIERDECOMPETENCE"},
         {}},
        {PKV_TAV,
         {15, 9, 0, 0},
         {"RELATIONFAMILLE", "RELATIONCOURS"},
         {"RELATIONDOSSIERINFOMEDICAL", "RELATIONPALIERPILIERDECOMPETENCE"}},
        {PKV_TAV,
         {19, 0, 0, 0},
         {"RELATIONGROUPECOMPOSANTE", "RELATIONCOURSRESSOURCE", "RELATIONMATIEREMEF"},
         {"RELATIONIMANUELRESSOURCE", "RELATIONINSPECTEURDISCIPLINE", "RELATIONDEVOIRSERVICE"}},
        {PKV_DORVANE,
         {8, 0, 0, 0},
         {"RELATIONINSPECTEURDISCIPLINE"},
         {"RELATIONGROUPECOMPOSANTE", "RELATIONCOURSRESSOURCE", "RELATIONCOURSSUBSTITUT"}},
        {PKV_DORVANE, {8, 0, 1, 0}, {"RELATIONCOURSSUBSTITUT"}, {"RELATIONCOURSRESSOURCE"}},
        {PKV_DIZUDO,
         {19, 0, 0, 0},
         {"RELATIONCOURS"},
         {"RELATIONFAMILLE", "RELATIONCOURSRESSOURCE", "RELATIONMATIEREELEVE"}},
        {PKV_DIZUDO, {20, 0, 0, 0}, {"RELATIONFAMILLE", "RELATIONMATIEREELEVE"}, {}},
        {PKV_TAV, {22, 0, 0, 0}, {"RELATIONOBSERVATIONINDIVIDU"}, {"RELATIONIMANUELPROPRIETAIRE"}},
        {PKV_DORVANE,
         {5, 0, 0, 0},
         {"RELATIONOPTIONETABLISSEMENT", "RELATIONORIENTATIONNIVEAU"},
         {"RELATIONOBSERVATIONINDIVIDU"}},
        {PKV_TAV, {19, 0, 0, 0}, {}, {"RELATIONORIENTATIONETABLISSEMENT"}},
    });
}

namespace {

// The rows of tables not stored yet that the relations name, made alike in both bases.
struct TAppuis {
    uint32_t Eleve, Periode;
};
TAppuis Appuis(TBaseEcoleEssai &ABase) {
    TypePeriodeNotation p;
    ABase.XiPeriodeNotation->ValeursParDefautDe(p);
    p.OrigineCreation = OCPN_Expl_BrevetBlanc;
    p.Libelle = QStringLiteral("Brevet blanc");
    return {ABase.CreerEleve(QStringLiteral("Morel")), ABase.XiPeriodeNotation->Creer(p)};
}

} // namespace

// Rows in several relation tables at once, every reference set: written and read back alike.
TEST(NetRelationsStockees, AllerRetour) {
    TBasesEcole b;
    const TAppuis a = Appuis(*b.Base);
    TBaseEcoleEssai &e = *b.Base;
    TypeClasse cl;
    e.XiClasse->ValeursParDefautDe(cl);
    cl.Nom = QStringLiteral("4C");
    cl.NumeroNiveau = e.XiNiveau->NumeroNiveau3EME();
    cl.NumeroContraintes = e.CreerContraintesClasse();
    const uint32_t classe = e.XiClasse->Creer(cl);
    const uint32_t matiere = e.XiMatiere->NumeroMatiereVide();
    TypeCours c;
    e.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    c.Parente = CoursPere;
    const uint32_t pere = e.XiCours->Creer(c);
    c.Parente = CoursFils;
    const uint32_t fils = e.XiCours->Creer(c);
    e.XiRelationCours->Creer(TypeRelationCours{0, pere, fils});
    TypeRelationCoursRessource r{};
    r.NumeroCours = pere;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = classe;
    r.DomaineRelation = TypeDomaine::FromArray({1, 62});
    r.NumeroAlternance = e.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    r.NumeroMatiere = matiere;
    e.XiRelationCoursRessource->Creer(r);
    e.XiRelationMatiereEleve->CreerArticle(
        &(const TypeRelationMatiereEleve &)TypeRelationMatiereEleve{1, matiere, a.Eleve, 2,
                                                                    IA_Precedente, Facultative});
    e.XiRelationEleveClasseRattachement->Creer(
        TypeRelationEleveClasseRattachement{0, a.Eleve, classe, 45000, 45100});
    TypeGroupe g;
    e.XiGroupe->ValeursParDefautDe(g);
    g.NomTav = QStringLiteral("G 😀");
    g.NomDorvane = QStringLiteral("Groupe G");
    g.NumeroNiveau = e.XiNiveau->NumeroNiveau6EME();
    const uint32_t groupe = e.XiGroupe->Creer(g);
    e.XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, groupe, classe, TypeGenreRessource::Classe});
    e.XiRelationNiveauPeriodeNotation->Creer(TypeRelationNiveauPeriodeNotation{
        0, OCRNPN_Utilisateur, e.XiNiveau->NumeroNiveau6EME(), a.Periode});
    const uint32_t manuel = e.XiIManuel->Creer(
        TypeIManuel{0, e.XiProfesseur->NumeroProfesseurNonDesigne(), QStringLiteral("Manuel"),
                    QStringLiteral("978"), QString(), true, 45007, 1});
    e.XiRelationIManuelRessource->Creer(
        TypeRelationIManuelRessource{0, manuel, TypeGenreRessource::Groupe, groupe});
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      Appuis(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}
