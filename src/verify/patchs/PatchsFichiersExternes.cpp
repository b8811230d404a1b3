// The patches of the external files: the sent letters' stored copies and an obsolete kind of
// file. Every correction is guarded.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/LettreEnvoyee.h"

using namespace Qt::StringLiterals;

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
