/*
 * Brings the documents of letter templates to the current letter format and keeps the template
 * records in step with what lies on disk. TraiterPostLecture walks the templates of the whole
 * base, while Convertir takes one document from its caller; both end in MettreANiveau, which loads
 * the letter through the server's factory and hands the outcome to the services of the base.
 * Services are found through Service, whose list of reported names is shared by these calls, so
 * one converter reports an absence once.
 */
#include "stored/viescolaire/ConvertisseurCourrier.h"

#include "stored/contrats/ServiceFichierExterne.h"
#include "stored/contrats/ServiceLettreType.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/LettreType.h"

#include "core/serialisation/Flux.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QFile>

TAV_RESSOURCE(ConvertisseurCourrier, RS_ServiceAbsent_S, "Service %s absent")

namespace {

// The file of ANumero as it lies on disk; false when it is not there (a path the table refuses
// is never followed).
bool LireFichier(const TXiFichierExterne &AFichiers, uint32_t ANumero, QByteArray &AContenu) {
    // Number 0 is refused before the table is asked. An exception from the path lookup counts as a
    // missing file, so one bad path does not stop the walk over the other templates.
    try {
        if (!ANumero || !AFichiers.FichierPhysiqueExiste(ANumero)) return false;
        QFile f(AFichiers.CheminPhysique(ANumero, true));
        if (!f.open(QIODevice::ReadOnly)) return false;
        AContenu = f.readAll();
        // readAll returns what it could read even after an error, so the bytes count only when the
        // file reports none. An empty file still succeeds.
        return f.error() == QFileDevice::NoError;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

template <class I>
TPtr<I> TConvertisseurCourrier::Service(const char *ANom, TPtr<IErreur> &AErreurs) {
    TPtr<I> service;
    if (FBase && FBase->TryGetExtension(service)) return service;
    // The list lives as long as the converter, so a service missing for forty templates gives one
    // error, not forty. A null FBase ends here too.
    if (!FAbsentsSignales.contains(ANom)) {
        FAbsentsSignales.append(ANom);
        AjouterErreurFille(NouvelleErreur(Format(ChargerChaineRessourceTraduite(
                                                     ConvertisseurCourrier_RS_ServiceAbsent_S),
                                                 QString::fromLatin1(ANom))),
                           AErreurs);
    }
    return TPtr<I>();
}

void TConvertisseurCourrier::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    if (!FBase || !FBase->XiLettreType || !FBase->XiFichierExterne) return;
    TXiLettreType &lettres = *FBase->XiLettreType;
    const TCardinalDynArray numeros = lettres.TousLesNumeros();
    // Leaving before the service is asked for keeps a base without templates from reporting it
    // absent.
    if (numeros.isEmpty()) return;
    const TPtr<IServiceLettreType> service =
        Service<IServiceLettreType>("IServiceLettreType", AErreurs);
    if (!service) return;
    TXiFichierExterne &fichiers = *FBase->XiFichierExterne;
    for (const uint32_t n : numeros) {
        const TypeLettreTypeCP *l = lettres.Get(n);
        if (!l) continue;
        QByteArray disque;
        const bool present = LireFichier(fichiers, l->NumeroFichierExterne, disque);
        // The mark is changed only when it differs from the disk: a template marked present whose
        // file number is 0 is set to absent here, then left by the next line.
        if (present != l->FichierPresent) service->ModifierFichierPresent(n, present);
        if (!present) continue;
        const TypeFichierExterne *f = fichiers.Get(lettres.Get(n)->NumeroFichierExterne);
        TBytesStream flux(disque);
        if (f && !TXiFichierExterne::ContenuConforme(flux, *f))
            service->ModifierEnregistrementStreamFichier(n, disque);
        QByteArray contenu;
        service->GetStreamFichier(n, contenu);
        if (!contenu.isEmpty()) MettreANiveau(AErreurs, n, contenu, false);
    }
}

void TConvertisseurCourrier::Convertir(TPtr<IErreur> &AErreurs, uint32_t AFichierExterne,
                                       const QByteArray &AContenu) {
    if (!FBase || !FBase->XiLettreType || AContenu.isEmpty()) return;
    TCardinalDynArray trouvees;
    for (const uint32_t n : FBase->XiLettreType->TousLesNumeros())
        if (FBase->XiLettreType->Get(n)->NumeroFichierExterne == AFichierExterne)
            trouvees.append(n);
    // The document must belong to exactly one template: if templates 4 and 9 both name file 12,
    // two are found and nothing is converted.
    if (trouvees.size() == 1) MettreANiveau(AErreurs, trouvees.first(), AContenu, true);
}

void TConvertisseurCourrier::MettreANiveau(TPtr<IErreur> &AErreurs, uint32_t ALettre,
                                           const QByteArray &AContenu, bool AForce) {
    const TPtr<IServiceLettreType> lettres =
        Service<IServiceLettreType>("IServiceLettreType", AErreurs);
    const TPtr<IFabriqueCourrierVuzServeur> fabrique =
        Service<IFabriqueCourrierVuzServeur>("IFabriqueCourrierVuzServeur", AErreurs);
    if (!lettres || !fabrique) return;
    const TPtr<ICourrierVuzServeur> courrier = fabrique->CreerCourrier(FBase);
    // The tests run from cheapest to last: version 199 stops before Charger, version 200 reaches
    // it.
    const bool charge = courrier && !AContenu.isEmpty() &&
                        courrier->VersionFormat(AContenu) >= KVersionFormatMin &&
                        courrier->Charger(AContenu);
    if (charge && courrier->AContenu()) {
        // EcrireCourrier stands first, so it runs even when AForce is set; AForce then only
        // chooses the external file's service over the template's stream.
        if (!courrier->EcrireCourrier(AContenu) || AForce) {
            const TPtr<IServiceFichierExterne> fichiers =
                Service<IServiceFichierExterne>("IServiceFichierExterne", AErreurs);
            if (fichiers)
                fichiers->ModifierEnregistrement(
                    FBase->XiLettreType->Get(ALettre)->NumeroFichierExterne, AContenu);
            lettres->ModifierFichierPresent(ALettre, true);
        } else {
            lettres->ModifierEnregistrementStreamFichier(ALettre, AContenu);
        }
    }
    if (charge) lettres->ModifierAvecEntete(ALettre, courrier->AvecEntete());
    // A letter that was not loaded keeps its document as it is and is only marked present.
    if (!charge || !courrier->AContenu()) lettres->ModifierFichierPresent(ALettre, true);
}

// A base that is not a TBaseViVur gives a null pointer from the cast; the converter is still made,
// but both its entry points then return at once.
TPtr<IConvertisseurCourrier>
TInstanciateurConvertisseurCourrier::InstancierConvertisseur(TBaseXi *ABase) {
    const TPtr<TConvertisseurCourrier> c =
        Creer<TConvertisseurCourrier>(dynamic_cast<TBaseViVur *>(ABase));
    return TPtr<IConvertisseurCourrier>(c.get());
}
