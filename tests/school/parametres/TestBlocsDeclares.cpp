#include "school/parametres/BlocsDeclares.h"

#include "school/parametres/ParametresArchivage.h"
#include "school/parametres/ParametresBrevet.h"
#include "school/parametres/ParametresImpression.h"
#include "school/parametres/ParametresLibelle.h"
#include "school/parametres/ParametresNotation.h"
#include "school/parametres/ParametresPrevisionnel.h"
#include "school/parametres/ParametresPropriete.h"
#include "school/parametres/ParametresRencontres.h"

using namespace Qt::StringLiterals;

namespace {

void RemplirPrevisionnel(TParametresPrevisionnel &B) {
    B.SetCalculParClassePrev(true);
    B.SetColsMasquees({ColServiceME});
    B.SetDateDerniereRecup(43000.25);
    B.SetAffecterServicesSansDiscipline(true);
    B.SetTenirCompteIndisposRepartition(true);
    B.SetValeurTotalDGH(512.5);
    B.SetValeurTotalHS(31.25);
    B.SetNombreElevesParClasseParDefaut(28);
    B.SetNombreElevesParGroupeParDefaut(14);
    B.SetValeurTotalIMP(3.5);
}

void RemplirImpression(TParametresImpression &B) {
    using enum TypeGenreImpressionService;
    B.SetImprimerMoyenneGenerale(true);
    B.SetAlarmeSurNombrePages(true);
    B.SetSeuilAlarmeNombrePages(250);
    B.SetOptionsImpressionServiceBulletin(Service, {OIS_AuMoinsUneNote});
    B.SetOptionsImpressionServiceBulletin(SousService, {OIS_MasquerAnnotation});
    B.SetOptionsImpressionServiceReleve(Service, {OIS_Tout, OIS_AuMoinsUneAnnoInapte});
    B.SetOptionsImpressionServiceReleve(SousService, {OIS_AuMoinsUneAppreciation});
}

void RemplirLibelle(TParametresLibelle &B) {
    B.SetLibelleSemaineA(u"Sem. A"_s);
    B.SetLibelleSemaineB(u"Sem. B"_s);
}

void RemplirNotation(TParametresNotation &B) {
    B.SetGenreHyperNoteParDefaut(SurUnNiveau);
    B.SetEcartHyperNoteHaut(1.5);
    B.SetEcartHyperNoteBas(2.5);
    B.SetAfficherMoyenneGenerale(true);
    B.SetResultatAfficherRegroupement(true);
    B.SetNotationParDefaut(TypeGenreNotation::Semestrielle);
    B.SetBaremeServiceNotation(20.0);
    B.SetInvPrecisionNotation(10);
    for (int32_t g = GA_Bulletin_Professeur; g <= GA_BulletinCompetence_CPE; ++g)
        B.SetTailleMaxAppreciation(TypeGenreAppreciation(g), uint32_t(100 + g));
    B.SetAfficherMoyenneAnnuelleDesServices(true);
    B.SetAfficherMoyenneGeneraleSuiviPluriannuel(true);
    B.SetAfficherAbbreviationNiveauDAcquisition(true);
    B.SetVerrouValidationsAnneesPrecedentes(true);
    B.SetVerrouValidationsAnneesEnCours(true);
    B.SetVerrouApresNbJours(3);
    B.SetGestionLPCSimplifie(true);
    B.SetNoteSeuil(8.5);
    B.SetCalculerMoyAnnuelleSurPeriodesCloturees(true);
    B.SetEchellePositionnementNiveauxMaitrise(true);
    B.SetNeComptabiliserQueLesEvalsAnVuzDsValidationAutoCompetence(true);
    B.SetNePasValiderNiveauxIntermediairesDsValidationAutoCompetence(true);
    B.SetNbMaxElementsTravaillesBulletin(7);
}

void RemplirBrevet(TParametresBrevet &B) {
    B.SetArrondiGeneral(QuartPointLePlusProche);
    B.SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, 9.5);
    B.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 12.0);
    B.SetMasquerMatiereHistoireDesArts(true);
    B.SetModeCalculEPSBrevet(MCEPSBrevet_3MeilleuresNotes);
    B.SetMiseAjourBrevet(true);
}

// The unstored values too, which only the snapshot holds.
void RemplirPropriete(TParametresPropriete &B) {
    B.SetIdentificateurBase(4321);
    B.SetProfesseurProprietaire(8);
    B.SetDateDerniereMAJSMS(43001.5);
    B.SetDateReceptCNIL(43002.0);
    B.SetDateCNIL(43003.0);
    B.SetDateDerniereModification(43004.0);
    B.SetCarteIdentite(u"carte"_s);
    B.SetTypeLecteur(3);
    B.SetNomSystemeBase(u"base"_s);
    B.SetFlagSysteme(9);
}

void RemplirRencontres(TParametresRencontres &B) {
    B.SetAutoriserPasDeRencontreParent(true);
    B.SetAutoriserPasDeRencontreProf(true);
    for (const TypeVoeuRencontre voeu : {Facultatif, Souhaite, Indispensable, PasRencontre}) {
        B.SetLegendesParent(voeu, u"P%1"_s.arg(int(voeu)));
        B.SetLegendesProf(voeu, u"T%1"_s.arg(int(voeu)));
    }
}

void RemplirArchivage(TParametresCPArchivage &B) {
    B.SetArchivageActif(true);
    B.SetOptionsArchivage({oaAChaqueOuverture, oaAPremiereOuverture});
    B.SetHeureArchivage(0.75);
    B.SetNombreArchivesMax(4);
    B.SetRepertoireArchivage(u"/arch"_s);
    B.SetDateProchainArchivage(43005.75);
    B.SetAvecPhoto(true);
    B.SetAvecDocJoint(true);
    B.SetAvecLettreEnvoyee(true);
}
template <class B> void RemplirArchivageDe(B &ABloc) { RemplirArchivage(ABloc); }

struct CasBloc {
    const char *Nom;
    void (*Verifier)();
};

template <class B, void (*Remplir)(B &), int64_t Octets, uint32_t... SansSetter> void Verifier() {
    VerifierBlocDeclare<B>(Remplir, Octets, {SansSetter...});
}

// Stream sizes in the binary form; strings count their four-byte length and their bytes.
const CasBloc cas[] = {
    {"Impression", &Verifier<TParametresImpression, RemplirImpression, 22, 5, 6>},
    {"Libelle", &Verifier<TParametresLibelle, RemplirLibelle, 2 * (4 + 6), 2, 3>},
    {"Notation", &Verifier<TParametresNotation, RemplirNotation, 108, 22, 23>},
    {"Archivage", &Verifier<TParametresArchivage, RemplirArchivageDe, 28 + 4 + 5, 9, 10>},
    {"ArchivageDodudadiv",
     &Verifier<TParametresArchivageDodudadiv, RemplirArchivageDe, 28 + 4 + 5, 9, 10>},
    {"Brevet", &Verifier<TParametresBrevet, RemplirBrevet, 26, 5, 6>},
    {"Previsionnel", &Verifier<TParametresPrevisionnel, RemplirPrevisionnel, 47, 10, 11>},
    {"Rencontres", &Verifier<TParametresRencontres, RemplirRencontres, 2 + 8 * (4 + 2), 4, 5>},
    {"Propriete", &Verifier<TParametresPropriete, RemplirPropriete, 32, 5, 6, 7, 8, 9, 10>},
};

} // namespace

TEST(BlocsDeclares, FormeCommune) {
    for (const CasBloc &c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Verifier();
    }
}
