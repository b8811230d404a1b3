#include "verify/notation/VerificateurNoteDEleve.h"

#include "verify/contrats/ServiceNoteDEleveVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/cahierdetextes/RequetesVisuDevoir.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/notation/RequetesVisuCalculMoyenne.h"
#include "queries/ressources/RequetesVisuRessource.h"

#include "school/base/BaseViVur.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesServiceNotation.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <cmath>

TAV_RESSOURCE(
    VerificateurNoteDEleve, RS_SansClasse,
    "Vérification > L'élève %s a une note (%s) mais pas de classe à la date du devoir %s ")
TAV_RESSOURCE(VerificateurNoteDEleve, RS_HorsRessource,
              "L'élève %s a une note mais n'est pas présent dans la ressource \"%s\" à la date du "
              "devoir")

namespace {

const QString KServiceNote = QStringLiteral("IServiceNoteDEleveVerifiee");

QString NomEleve(const TBaseViVur &ABase, uint32_t AEleve) {
    return ABase.RequetesVisuEleve ? ABase.RequetesVisuEleve->StrNom(AEleve, MNP_Nom_Prenom)
                                   : QString();
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurNoteDEleve, TAV_SUPPR("NumeroEleve"),
                                       TAV_SUPPR("NumeroDevoir"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurNoteDEleve)

void TVerificateurNoteDEleve::AjouterVerificateurs() {
    TVerificateurNoteDEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCoherenceDateDeNoteDEleve>());
}

void TVerificateurCoherenceDateDeNoteDEleve::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FNoteSpecialeEnErreur = false;
    const TBaseViVur &base = *BaseViVur();
    const TypeNoteDEleve *note = base.XiNoteDEleve->Get(ANumero);
    if (!note) return;
    const TypeDevoir *devoir = base.XrEverer->Get(note->NumeroDevoir);
    if (!devoir) return;
    const TDateTime date = devoir->DateDevoir;
    QString texte;
    if (base.RequetesEleve->PremiereClasseDeEleveADate(note->NumeroEleve, std::floor(date)) == 0) {
        const QString strNote =
            base.RequetesVisuCalculMoyenne
                ? base.RequetesVisuCalculMoyenne->StrNote(note->Note, false, false)
                : QString();
        const QString strDevoir = base.RequetesVisuDevoir
                                      ? base.RequetesVisuDevoir->StrDateDevoir(note->NumeroDevoir)
                                      : QString();
        texte = Format(TexteVerificateur(VerificateurNoteDEleve_RS_SansClasse),
                       NomEleve(base, note->NumeroEleve), strNote, strDevoir);
    } else {
        const TypeGenreRessourceEtNumero r =
            base.RequetesServiceNotation->RessourceDuDevoirPourEleve(note->NumeroDevoir,
                                                                     note->NumeroEleve);
        if (r.Numero != 0 &&
            !base.RequetesEleve->EstEleveDansRessourceEntreDates(
                note->NumeroEleve, r.Genre, r.Numero, date, date, GAEV_SansImportance)) {
            const QString ressource =
                base.RequetesVisuRessource
                    ? base.RequetesVisuRessource->StrNomRessourceFormatStandard(
                          r.Genre, r.Numero, false, MNP_Nom_Prenom, Partie_ClasseNom)
                    : QString();
            texte = Format(TexteVerificateur(VerificateurNoteDEleve_RS_HorsRessource),
                           NomEleve(base, note->NumeroEleve), ressource);
        }
    }
    if (texte.isEmpty()) return;
    GenerationErreurStandard(AErreur, texte, ANumero);
    FNoteSpecialeEnErreur = !std::isfinite(note->Note);
}

void TVerificateurCoherenceDateDeNoteDEleve::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    if (!FNoteSpecialeEnErreur) return;
    const TPtr<IServiceNoteDEleveVerifiee> service =
        ServiceDeCorrection<IServiceNoteDEleveVerifiee>(*BaseViVur(), KServiceNote, AErreur);
    if (service) service->Supprimer(ANumero, false, true);
}
