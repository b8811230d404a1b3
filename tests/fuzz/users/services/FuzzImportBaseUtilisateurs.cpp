// Another users base's ".profils" image, imported into a base of its own: a refused image
// changes nothing, an accepted one never adds a second supervisor or guest.

#include "core/CibleFuzz.h"

#include "core/socle/Exceptions.h"
#include "users/base/ProfilsEssai.h"
#include "users/services/ImportEssai.h"

#include <QFile>

namespace {

int Reserves(const TXiUtilisateur &ATable, TypeGenreUtilisateur AGenre) {
    int r = 0;
    for (uint32_t n : ATable.TousLesNumeros())
        if (ATable.GetExistant(n).GenreUtilisateur == AGenre) ++r;
    return r;
}

void Essayer(const QByteArray &AOctets) {
    TBaseImportEssai e;
    TBaseUTIEssai &b = e.b;
    uint32_t gc = 0, gm = 0, uc = 0, um = 0;
    bool prenoms = false;
    try {
        e.Service().RecupererDonnees(AOctets, {GCM_TAV, GCM_DIRIZIRORAR},
                                     {OR_Creer, OR_MettreAJour, OR_UtilisateurOrphelin}, gc, gm, uc,
                                     um, prenoms);
        e.Service().FusionnerDonnees(AOctets, {GCM_TAV}, {OR_Creer, OR_MettreAJour}, gc, gm, uc,
                                     um);
    } catch (const Exception &) {
        Verifier("image refusée, base inchangée",
                 b.Utilisateurs().NombreArticles() == 2 && b.Groupes().NombreArticles() == 1);
    }
    Verifier("un seul superviseur", Reserves(b.Utilisateurs(), GU_SuperUtilisateur) == 1);
    Verifier("un seul invité", Reserves(b.Utilisateurs(), GU_Invite) == 1);
}

QList<QByteArray> Graines() {
    const QString nom = DossierFuzz() + QStringLiteral("/graine.profils");
    {
        TProfils p(nom);
        p.Remplir();
        if (!p.Enregistrer().isEmpty()) return {};
    }
    QFile f(nom);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return {f.readAll()};
}

} // namespace

// The layers' start-up of the users' tests.
void DemarrerCouchesTestees();

const TCibleFuzz CibleFuzz{Essayer, Graines, DemarrerCouchesTestees};
