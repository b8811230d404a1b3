// The patches of the external files: the sent letters' stored copies, an obsolete kind of
// file, the attached documents' owners and stored names. Every correction is guarded.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "school/agenda/InternetEvenement.h"
#include "school/base/BaseViVur.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <utility>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsFichiersExternes, RS_EchecNomFichier_D,
              "Patch docJointEtab : Echec modification nom fichier externe numero %d")

namespace {

// The kind of file a sent letter's copy is stored as.
constexpr uint32_t KGenreFichierLettreEnvoyee = 3;
// A kind no release reads any more.
constexpr uint32_t KGenreFichierObsolete = 6;

} // namespace

// A letter linked to a file of another kind lost its copy: the link is cut, then the letter
// goes, with its files' deletion switched off so that the file it pointed to stays.
void TListePatcheursNetBaseDizudo::CorrigerFichiersDesLettresEnvoyees() {
    TBaseViVur &base = *BaseVuz();
    TXiLettreEnvoyee &lettres = *base.XiLettreEnvoyee;
    const TXiFichierExterne &fichiers = *base.XiFichierExterne;
    TCardinalDynArray fautives;
    for (const uint32_t n : lettres.TousLesNumeros()) {
        const TypeLettreEnvoyeeCP *l = lettres.Get(n);
        const TypeFichierExterne *f =
            l && l->NumeroFichierExterne ? fichiers.Get(l->NumeroFichierExterne) : nullptr;
        if (!f || f->Genre == KGenreFichierLettreEnvoyee) continue;
        TypeLettreEnvoyeeCP r = *l;
        r.NumeroFichierExterne = 0;
        SansEchec([&] { lettres.ModifierArticleXi(n, r); });
        fautives.append(n);
    }
    if (fautives.isEmpty()) return;
    const TPtr<IServiceLettreEnvoyeePatch> service =
        ServiceOuAbsent<IServiceLettreEnvoyeePatch>(u"IServiceLettreEnvoyee"_s);
    if (!service) return;
    bool ancien = true;
    if (!SansEchec([&] { ancien = service->ChangeModeSuppressionFichierExterne(false); })) return;
    SansEchec([&] { service->SupprimerTableau(fautives, OOT_ContinuerSiErreur); });
    SansEchec([&] { service->ChangeModeSuppressionFichierExterne(ancien); });
}

// The files of the obsolete kind go, whether or not their physical file is still there.
void TListePatcheursNetBaseDizudo::CorrigerFichiersExternes() {
    const TXiFichierExterne &fichiers = *BaseVuz()->XiFichierExterne;
    TCardinalDynArray obsoletes;
    for (const uint32_t n : fichiers.TousLesNumeros())
        if (const TypeFichierExterne *f = fichiers.Get(n); f && f->Genre == KGenreFichierObsolete)
            obsoletes.append(n);
    if (obsoletes.isEmpty()) return;
    const TPtr<IServiceFichierExternePatch> service =
        ServiceOuAbsent<IServiceFichierExternePatch>(u"IServiceFichierExterne"_s);
    if (!service) return;
    for (const uint32_t n : obsoletes) SansEchec([&] { service->SupprimerFichier(n, true); });
}

// The documents of news items and events belong to their authors; a file document is then
// stored under its owner's folder by its published label. A path the external files refuse
// (a ".." part, an absolute name) is reported and the file keeps its own.
void TListePatcheursNetBaseDizudo::CorrigerNomsFichiersDocJointEtablissement() {
    TBaseViVur &base = *BaseVuz();
    const TXiDocJointEtablissement &documents = *base.XiDocJointEtablissement;
    if (documents.TousLesNumeros().isEmpty()) return;
    QList<std::pair<uint32_t, std::pair<TypeGenreIndividuAuteur, uint32_t>>> proprietaires;
    for (const uint32_t c : base.XiInternetActualiteContenu->TousLesNumeros()) {
        const TypeInternetActualite *a =
            base.XiInternetActualite->Get(base.XiInternetActualiteContenu->NumeroActualite(c));
        if (!a) continue;
        for (const uint32_t d :
             base.XiInternetRelationActualiteDocJointEtablissement->DocumentsDeContenu(c))
            proprietaires.append({d, {a->GenreIndividu, a->NumeroIndividu}});
    }
    for (const uint32_t e : base.XiInternetEvenement->TousLesNumeros()) {
        const TypeInternetEvenement &evenement = base.XiInternetEvenement->GetExistant(e);
        for (const uint32_t d :
             base.XiInternetRelationEvenementDocJointEtablissement->DocumentsDEvenement(e))
            proprietaires.append({d, {evenement.GenreIndividu, evenement.NumeroIndividu}});
    }
    if (!proprietaires.isEmpty())
        if (const TPtr<IServiceDocJointEtablissementPatch> service =
                ServiceOuAbsent<IServiceDocJointEtablissementPatch>(
                    u"IServiceDocJointEtablissement"_s))
            for (const auto &proprietaire : proprietaires)
                SansEchec([&] {
                    service->ModifierProprietaire(proprietaire.first, proprietaire.second.first,
                                                  proprietaire.second.second);
                });

    TXiFichierExterne &fichiers = *base.XiFichierExterne;
    for (const uint32_t d : documents.TousLesNumeros()) {
        const TypeLienExterne &lien = documents.GetExistant(d).LienExterne;
        if (lien.NatureDocument != DJ_Fichier) continue;
        const uint32_t fichier = lien.NumeroFichierExterne;
        const QString chemin = documents.DossierDeDocument(d) + lien.LibellePublie;
        if (!SansEchec([&] { fichiers.ModifierCheminRelatif(fichier, chemin, true); }))
            AjouterErreur(NouvelleErreur(
                Format(ChargerChaineRessourceTraduite(PatchsFichiersExternes_RS_EchecNomFichier_D),
                       fichier)));
    }
}
