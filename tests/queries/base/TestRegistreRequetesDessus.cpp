/*
 * Checks that a started base builds the registered display queries at their own positions, and
 * that the registry notices gaps. The first test expands the list macro over a real base and
 * compares the named members with the base's flat table of queries. The second removes entries
 * from a copy of the registry and watches the completeness check refuse. The long run of includes
 * serves the macro: its static_cast to TRequetesXi needs the complete definition of a query's
 * class.
 */
#include "school/base/RegistreRequetesDessus.h"

#include "queries/cahierdetextes/RequetesVisuCahierDeTexte.h"
#include "queries/cahierdetextes/RequetesVisuDevoir.h"
#include "queries/cahierdetextes/RequetesVisuElementsProgramme.h"
#include "queries/cahierdetextes/RequetesVisuQCM.h"
#include "queries/communication/RequetesVisuAgenda.h"
#include "queries/communication/RequetesVisuDestinataire.h"
#include "queries/communication/RequetesVisuInternetActualite.h"
#include "queries/communication/RequetesVisuMessagerie.h"
#include "queries/communication/RequetesVisuPublicationSurInternet.h"
#include "queries/conseils/RequetesVisuConseilDeClasse.h"
#include "queries/conseils/RequetesVisuHoraireSession.h"
#include "queries/conseils/RequetesVisuLSU.h"
#include "queries/conseils/RequetesVisuLivretScolaire.h"
#include "queries/conseils/RequetesVisuRencontre.h"
#include "queries/conseils/RequetesVisuSessionConseil.h"
#include "queries/cours/RequetesVisuContrainteMatiereClasse.h"
#include "queries/cours/RequetesVisuCours.h"
#include "queries/cours/RequetesVisuCoursPrevisionnel.h"
#include "queries/cours/RequetesVisuEtiquetteCours.h"
#include "queries/dates/RequetesVisuDatesCycles.h"
#include "queries/dates/RequetesVisuPlaces.h"
#include "queries/eleves/RequetesVisuAffectationEleveClassePrev.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/eleves/RequetesVisuEleveHistorique.h"
#include "queries/eleves/RequetesVisuLienParente.h"
#include "queries/eleves/RequetesVisuRelationEleveResponsable.h"
#include "queries/eleves/RequetesVisuResponsable.h"
#include "queries/eleves/RequetesVisuSituation.h"
#include "queries/familles/RequetesVisuFamille.h"
#include "queries/infirmerie/RequetesVisuDossierMedicalEleve.h"
#include "queries/infirmerie/RequetesVisuPassageInfirmerie.h"
#include "queries/infirmerie/RequetesVisuProjetIndividuelEleve.h"
#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "queries/lieux/RequetesVisuDepartement.h"
#include "queries/lieux/RequetesVisuJour.h"
#include "queries/lieux/RequetesVisuPays.h"
#include "queries/lieux/RequetesVisuVille.h"
#include "queries/notation/RequetesVisuCalculMoyenne.h"
#include "queries/notation/RequetesVisuCompetence.h"
#include "queries/notation/RequetesVisuEvaluation.h"
#include "queries/notation/RequetesVisuInfosBrevetEleve.h"
#include "queries/notation/RequetesVisuNoteDEleve.h"
#include "queries/notation/RequetesVisuServiceNotation.h"
#include "queries/orientation/RequetesVisuOffreDeStage.h"
#include "queries/orientation/RequetesVisuOption.h"
#include "queries/orientation/RequetesVisuOrientation.h"
#include "queries/orientation/RequetesVisuProfession.h"
#include "queries/personnes/RequetesVisuAuthentifiant.h"
#include "queries/personnes/RequetesVisuAuthentifiantResponsable.h"
#include "queries/personnes/RequetesVisuCivilite.h"
#include "queries/personnes/RequetesVisuExecutionQCM.h"
#include "queries/personnes/RequetesVisuInspecteurPedagogique.h"
#include "queries/personnes/RequetesVisuJournalisationEchecCAS.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuPersonnelHistorique.h"
#include "queries/personnes/RequetesVisuPrecisionDroit.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/personnes/RequetesVisuProfesseurHistorique.h"
#include "queries/personnes/RequetesVisuProfils.h"
#include "queries/ressources/RequetesVisuEtablissementBase.h"
#include "queries/ressources/RequetesVisuGroupe.h"
#include "queries/ressources/RequetesVisuGroupeGEP.h"
#include "queries/ressources/RequetesVisuIndividuAuteur.h"
#include "queries/ressources/RequetesVisuMateriel.h"
#include "queries/ressources/RequetesVisuRessource.h"
#include "queries/ressources/RequetesVisuRessourceEx.h"
#include "queries/ressources/RequetesVisuServicePrevisionnel.h"
#include "queries/stages/RequetesVisuAuthentifiantMaitreDeStage.h"
#include "queries/stages/RequetesVisuDomaineProfessionnel.h"
#include "queries/stages/RequetesVisuEntreprise.h"
#include "queries/stages/RequetesVisuMaitreDeStage.h"
#include "queries/stages/RequetesVisuMetier.h"
#include "queries/stages/RequetesVisuResponsableEntreprise.h"
#include "queries/stages/RequetesVisuSiegeSocial.h"
#include "queries/stages/RequetesVisuStage.h"
#include "queries/structure/RequetesVisuClasse.h"
#include "queries/structure/RequetesVisuClassePrev.h"
#include "queries/structure/RequetesVisuEtablissement.h"
#include "queries/structure/RequetesVisuMEF.h"
#include "queries/structure/RequetesVisuRegimes.h"
#include "queries/viescolaire/RequetesVisuAbsenceEleve.h"
#include "queries/viescolaire/RequetesVisuAbsenceInternat.h"
#include "queries/viescolaire/RequetesVisuAbsenceRepas.h"
#include "queries/viescolaire/RequetesVisuAbsenceRessource.h"
#include "queries/viescolaire/RequetesVisuCommunication.h"
#include "queries/viescolaire/RequetesVisuConvocationDirIzirorar.h"
#include "queries/viescolaire/RequetesVisuDispense.h"
#include "queries/viescolaire/RequetesVisuDocumentCasier.h"
#include "queries/viescolaire/RequetesVisuDossier.h"
#include "queries/viescolaire/RequetesVisuElementDossier.h"
#include "queries/viescolaire/RequetesVisuIncident.h"
#include "queries/viescolaire/RequetesVisuPunition.h"
#include "queries/viescolaire/RequetesVisuRetard.h"
#include "queries/viescolaire/RequetesVisuSanction.h"
#include "queries/viescolaire/RequetesVisuSuiviAbsenceRetard.h"
#include "school/ServicesBaseEssai.h"
#include "school/base/BaseViVur.h"
#include "school/base/EntreesBase.h"
#include "school/base/ListeRequetesVisu.h"

#include <gtest/gtest.h>

#include <vector>

// With the layer started, every DESSUS entry is made at its list's place, so that a display
// query finds each earlier one built; none is left nil.
TEST(RequetesDessus, FabriqueesALeurPlace) {
    // Locals are destroyed in reverse order, so declaring the services first makes them outlive
    // the base they created.
    TServicesBaseEssai services;
    const TPtr<TBaseViVur> base = services.CreerBase();
    TBaseViVur &b = *base;
    // Asked before the positions, so that a missing factory is reported as such and not just as a
    // wrong place further down.
    EXPECT_TRUE(b.EntreesDessusSansFabrique().isEmpty());
    // The table holds the EntreesRequetes entries first and the display queries after them, so
    // this size is also the index of display query 1.
    const int decalage = int(EntreesRequetes().size());
    // ASSERT rather than EXPECT: the expansion below indexes the table up to its last display
    // query, and a table of the wrong size must stop the test before that.
    ASSERT_EQ(b.NombreRequetes(), decalage + int(EntreesRequetesVisu().size()));
    // Pairs an entry's name with the verdict on its place. The names come from #NOM and are string
    // literals, which last as long as the program, so plain pointers are enough.
    std::vector<std::pair<const char *, bool>> places;
#define TAV_IGNORER(...)
// P counts from 1 and Requetes from 0, hence the - 1: with decalage at 10, entry 6 must sit at
// index 15. The null test is needed because a nil member facing a nil slot would compare equal and
// pass for well placed. The cast turns the member into the type the queries share, adjusting the
// address if that base class does not start the object.
#define TAV_DESSUS(P, NOM, ENTETE, ...)                                                            \
    places.emplace_back(#NOM, b.NOM != nullptr && static_cast<TRequetesXi *>(b.NOM) ==             \
                                                      b.Requetes(decalage + P - 1));
    // Becomes one emplace_back for each entry the list hands to its third argument; entries handed
    // to the first two expand to nothing. The helper macros are undefined right after, so that
    // their names do not reach the rest of the file.
    TAV_LISTE_REQUETES_VISU(TAV_IGNORER, TAV_IGNORER, TAV_DESSUS)
#undef TAV_DESSUS
#undef TAV_IGNORER
    // After the last pending display query turned real, the base holds all of them.
    EXPECT_EQ(places.size(), 95u);
    // Streaming the name makes a failure say which entry is misplaced; the bool alone would not.
    for (const auto &[nom, aSaPlace] : places) EXPECT_TRUE(aSaPlace) << nom;
    // Read through the staff query, an earlier display query answers.
    EXPECT_TRUE(b.RequetesVisuPersonnel->StrNom(9999, MNP_Nom).isEmpty());
}

// The program refuses to start while an entry has no factory, naming the first one missing.
TEST(RequetesDessus, VerificationDeCompletude) {
    // A copy, not a reference: the removals below must touch this object alone. Bound by
    // reference, they would strip the process's registry and leave later tests without these
    // factories. The last line of the test checks this.
    TRegistreRequetesDessus registre = TRegistreRequetesDessus::Instance();
    EXPECT_TRUE(registre.EntreesSansFabrique().isEmpty());
    EXPECT_NO_THROW(registre.VerifierCompletude());
    // Removed as 30 then 6, while the list expected below reads 6 then 30: gaps are reported by
    // position, not in the order they appeared.
    registre.Retirer(TypeListeRequetesDessus::RequetesVisu, 30);
    registre.Retirer(TypeListeRequetesDessus::RequetesVisu, 6);
    EXPECT_EQ(registre.EntreesSansFabrique(),
              (QStringList{QStringLiteral("ListeRequetesVisu.h: 6 RequetesVisuCivilite"),
                           QStringLiteral("ListeRequetesVisu.h: 30 RequetesVisuCoordonnees")}));
    try {
        registre.VerifierCompletude();
        // Reached only when VerifierCompletude returns normally; without this line a check that
        // accepts the gaps would pass unnoticed. The try block stands in for EXPECT_THROW because
        // the message has to be read too.
        ADD_FAILURE() << "no refusal";
    } catch (const ERequetesDessusSansFabrique &e) {
        // With two entries missing, the message must carry the lower position, 6, although 30 was
        // removed first.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("6 RequetesVisuCivilite")))
            << e.Message().toStdString();
    }
    // The list has 95 display queries, numbered from 1, so 96 is the first position past its end.
    // The factory is null as well, yet the error expected is the one about the range.
    EXPECT_THROW(registre.Enregistrer(TypeListeRequetesDessus::RequetesVisu, 96, nullptr),
                 ERangeError);
    // The lower bound, tried on the other list: positions start at 1, so 0 is refused too.
    EXPECT_THROW(registre.Enregistrer(TypeListeRequetesDessus::Requetes, 0, nullptr), ERangeError);
    // The process's own registry is untouched.
    EXPECT_TRUE(TRegistreRequetesDessus::Instance().EntreesSansFabrique().isEmpty());
}
