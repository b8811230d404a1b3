#include "stored/NetBaseEcoleEssai.h"

#include "school/PaysDistributionEssai.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Niveau.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Matiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/Ponderation.h"
#include "school/eleves/Civilite.h"
#include "school/enseignements/AvisOrientation.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/familles/Engagement.h"
#include "school/notation/Annotation.h"
#include "school/notation/Mention.h"
#include "school/notation/PeriodeNotation.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/ModaliteAffectation.h"
#include "school/personnels/Statut.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/NatureFrais.h"
#include "school/stages/QuestionStage.h"
#include "school/stages/QuestionnaireStage.h"
#include "school/suivi/AvisChefDEtablissement.h"
#include "school/suivi/Nature.h"
#include "school/suivi/ProjetIndividuel.h"
#include "school/synchro/SourceIdentifiant.h"
#include "school/viescolaire/ActeurDossier.h"
#include "school/viescolaire/ActionEnvisagee.h"
#include "school/viescolaire/SousCategorieObjetDossier.h"

#include <gtest/gtest.h>

// The stored test base gets the reserved rows of the tables that have a manager from the
// managers, run where the school fixture makes them by hand: both give the same rows, in the
// same order, with the same reserved numbers (the teachers' constraints rows included).
TEST(ArticlesInitiauxEcole, LesGestionnairesFontLesLignesDeLaFixture) {
    const TPtr<TBaseEcoleEssai> main = CreerBaseEcoleEssai();
    // As the stored test base has it: its unnamed room names no site.
    TypeSalle sansSite = *main->XiSalle->GetArticleExistant(main->XiSalle->NumeroSalleVide());
    sansSite.NumeroSite = 0;
    main->XiSalle->ModifierArticle(main->XiSalle->NumeroSalleVide(), &sansSite);
    const TBasesEcole b;
    TBaseEcoleEssai &g = *b.Base;
    for (const TClass c : {TXiSalle::ClassType(), TXiEntete::ClassType(), TXiNiveau::ClassType(),
                           TXiMatiere::ClassType(), TXiProfesseur::ClassType(),
                           TXiContraintesProfesseur::ClassType(), TXiModalite::ClassType(),
                           TXiModaliteAffectation::ClassType(), TXiPonderation::ClassType(),
                           TXiMaquetteReleve::ClassType(), TXiFiliere::ClassType()}) {
        TXiClientServeur_ *a = main->TableDeClasse(c), *t = g.TableDeClasse(c);
        ASSERT_TRUE(a && t);
        EXPECT_EQ(DifferenceTables(*a, *t), QString());
    }
    const std::pair<uint32_t, uint32_t> reserves[] = {
        {main->XiSalle->NumeroSalleVide(), g.XiSalle->NumeroSalleVide()},
        {main->XiEntete->NumeroEnteteParDefaut(), g.XiEntete->NumeroEnteteParDefaut()},
        {main->XiMatiere->NumeroMatiereVide(), g.XiMatiere->NumeroMatiereVide()},
        {main->XiProfesseur->NumeroProfesseurVide(), g.XiProfesseur->NumeroProfesseurVide()},
        {main->XiProfesseur->NumeroProfesseurNonDesigne(),
         g.XiProfesseur->NumeroProfesseurNonDesigne()},
        {main->XiModalite->NumeroModaliteVide(), g.XiModalite->NumeroModaliteVide()},
        {main->XiModalite->NumeroModaliteCG(), g.XiModalite->NumeroModaliteCG()},
        {main->XiPonderation->NumeroPonderationReservee(),
         g.XiPonderation->NumeroPonderationReservee()},
        {g.PonderationParDefaut, g.XiPonderation->NumeroDePonderation(50, 60)},
        {main->XiMaquetteReleve->NumeroMaquetteStandard(),
         g.XiMaquetteReleve->NumeroMaquetteStandard()}};
    for (const auto &r : reserves) {
        EXPECT_NE(r.first, 0u);
        EXPECT_EQ(r.first, r.second);
    }
    for (int32_t genre = 1; genre <= TXiNiveau::NombreNiveauxPredefinis; ++genre) {
        EXPECT_NE(main->XiNiveau->GetNumeroNiveauPredefini(genre), 0u) << genre;
        EXPECT_EQ(main->XiNiveau->GetNumeroNiveauPredefini(genre),
                  g.XiNiveau->GetNumeroNiveauPredefini(genre))
            << genre;
    }
    EXPECT_TRUE(g.XiPonderation->EstPonderationProtegee(g.PonderationParDefaut));
    // The teachers came from the teacher service, as a new base's do.
    EXPECT_EQ(b.CreationProfesseur->Creations, 2);
}

// A base whose stored tables are empty, the founding ones too (as before a new base's first
// reading), gets the rows of the grading, follow-up, status, site, establishment, contract,
// individual-project, internship-questionnaire and file sub-category managers from the managers
// alone, in the base's order (the default header before the main establishment that names it),
// the civilities, the fixed rights profiles and the identifier sources among them, and nothing
// more on a second run.
TEST(ArticlesInitiauxEcole, NouvelleBaseUneSeuleFois) {
    const TBasesEcole b(false);
    ViderTablesFondatrices(b.Net->Tables);
    TBaseEcoleEssai &g = *b.Base;
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        g.TraiterArticlesInitiaux(nullptr, false);
        const std::pair<TXiClientServeur_ *, int32_t> nombres[] = {
            {g.XiMention, 4},
            {g.XiNature, 5},
            {g.XiNatureFrais, 4},
            {g.XiMaquetteReleve, 1},
            {g.XiEntete, 1},
            {g.XiExamenScolaire, 4},
            {g.XiCivilite, 4},
            {g.XiAutorisationPersonnel, 1},
            {g.XiAutorisationProfesseur, 3},
            {g.XiSourceIdentifiant, 2},
            {g.XiEngagement, 5},
            {g.XiStatut, 2},
            {g.XiSite, 1},
            {g.XiEtablissementBase, 1},
            {g.XiAlternance, 5},
            {g.XiPeriodeCalendrier, 1},
            {g.XiPeriodeNotation, 10},
            {g.XiActeurDossier, 3},
            {g.XiActionEnvisagee, 5},
            {g.XiAvisOrientation, 6},
            {g.XiAvisChefDEtablissement, 6},
            {g.XiContrat, 1},
            {g.XiProjetIndividuel, 9},
            {g.XiQuestionnaireStage, 1},
            {g.XiQuestionStage, 9},
            {g.XiSousCategorieObjetDossier, 4}};
        for (const auto &[table, nombre] : nombres)
            EXPECT_EQ(table->NombreArticles(), nombre) << table->NomClasse().toStdString();
        EXPECT_NE(g.XiMaquetteReleve->NumeroMaquetteStandard(), 0u);
        EXPECT_NE(g.XiEntete->NumeroEnteteParDefaut(), 0u);
        EXPECT_NE(g.XiSite->NumeroSitePrincipal(), 0u);
        EXPECT_NE(g.XiEtablissementBase->NumeroEtablissementBasePrincipal(), 0u);
        EXPECT_NE(g.XiStatut->NumeroStatutDefinitif(), 0u);
        EXPECT_NE(g.XiPeriodeCalendrier->NumeroPeriodePredefinie(), 0u);
        EXPECT_NE(g.XiAlternance->NumeroAlternancePredefinie(OCA_Pre_Q2), 0u);
        EXPECT_NE(g.XiContrat->NumeroContratInitial(), 0u);
        EXPECT_EQ(g.XiContrat->NumeroContratInitial(), g.XiContrat->NumeroDeCode(QString()));
    }
}

// A new base made by the managers alone, French then Italian (which alone has the religion
// grades): its reference tables with fixed rows are saved and read back as they were, the
// reserved numbers given back by the managers.
TEST(ArticlesInitiauxEcole, NouvelleBaseAllerRetour) {
    const QStringList tags{u"ALTERNANCE"_qs,      u"PERIODECALENDRIER"_qs,
                           u"PERIODENOTATION"_qs, u"ACTEURDOSSIER"_qs,
                           u"ACTIONENVISAGEE"_qs, u"ANNOTATION"_qs,
                           u"AVISORIENTATION"_qs, u"AVISCHEFDETABLISSEMENT"_qs};
    for (const TypePaysDistribution pays : {FRANCE, ITALIE}) {
        SCOPED_TRACE(int(pays));
        TBasesEcole b(false);
        DefinirPaysDistribution(*b.Base, pays);
        ViderTablesFondatrices(b.Net->Tables);
        b.Base->TraiterArticlesInitiaux(nullptr, false);
        EXPECT_EQ(b.Base->XiAnnotation->NombreArticles(), pays == ITALIE ? 7 : 0);
        const QByteArray ecrit = b.Ecrire();
        QByteArray section;
        for (const QString &t : tags)
            section = RemplacerTable(section, t, TableDeSection(ecrit, t));
        TBasesEcole cible(false);
        DefinirPaysDistribution(*cible.Base, pays);
        EXPECT_EQ(cible.Lire(section).toStdString(), "");
        for (const QString &t : tags)
            EXPECT_EQ(DifferenceTables(*b.Net->Table(t)->Table(), *cible.Net->Table(t)->Table()),
                      QString());
        EXPECT_EQ(cible.Base->XiPeriodeCalendrier->NumeroPeriodePredefinie(),
                  b.Base->XiPeriodeCalendrier->NumeroPeriodePredefinie());
        EXPECT_EQ(cible.Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H),
                  b.Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H));
        EXPECT_EQ(cible.Base->XiPeriodeNotation->GetPeriodeOfficielle(PeriodeContinue),
                  b.Base->XiPeriodeNotation->GetPeriodeOfficielle(PeriodeContinue));
    }
}
