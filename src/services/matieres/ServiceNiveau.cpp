/*
 * Finds the level of classes without a designated one, or makes it. Each search runs only when the
 * previous one gave 0, and creation comes last. A level found by its label is rewritten with the
 * mark, so that the next call can stop at the first search.
 */
#include "services/matieres/ServiceNiveau.h"

#include "services/socle/ProxyServiceLocal.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Niveau.h"
#include "school/classes/OrigineCreationNiveau.h"

void TServiceNiveau::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceNiveau::IID));
}

void TServiceNiveau::ChercherOuCreerNonDesigne(uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TXiNiveau &niveaux = *base.XiNiveau;
    // Opened before the searches so that they share the write's transaction; the early return must
    // validate it too.
    TGardeTransaction transaction(base);
    ANumeroCree = niveaux.NumeroNiveauNonDesigne();
    if (ANumeroCree != 0) {
        transaction.Valider();
        return;
    }
    const QString libelle = LibelleOrigineCreationNiveau(OCN_Util_NonDesigne);
    ANumeroCree = niveaux.TrouverNumeroNiveau(libelle, false);
    if (ANumeroCree == 0) ANumeroCree = niveaux.TrouverNumeroNiveau(libelle, true);
    if (ANumeroCree == 0) {
        TypeNiveau niveau = niveaux.Defaut();
        niveau.Libelle = libelle;
        niveau.OrigineCreation = OCN_Util_NonDesigne;
        ANumeroCree = niveaux.Creer(niveau);
    } else {
        ModifierArticle(niveaux, ANumeroCree, [&](TypeNiveau &N) {
            N.Libelle = libelle;
            N.OrigineCreation = OCN_Util_NonDesigne;
        });
    }
    transaction.Valider();
}
