#include "services/etablissement/ServiceCopieGroupeUtilisateur.h"

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/etablissement/CopiesBaseUtilisateurs.h"
#include "services/socle/SerialisateursArticles.h"

#include "stored/contrats/ServiceCopieUtilisateur.h"

#include "school/base/BaseViVur.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/professeurs/PrecisionDroit.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>

void TServiceCopieGroupeUtilisateur::DefinirProxies() {
    TXiClientServeur_ *copies = BaseViVur()->XiCopieGroupeUtilisateur;
    const auto info = InfoServiceInvocableAuto<IServiceCopieGroupeUtilisateur>();
    for (const char *m : {"ModifierNom", "Supprimer"})
        info->GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(QStringLiteral("ANumeroCopieGroupeUtilisateur"),
                                             ::Creer<TSerialisateurNumeroArticle>(copies));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceCopieGroupeUtilisateur::ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur,
                                                 const QString &ANom) {
    TXiCopieGroupeUtilisateur &copies = *BaseViVur()->XiCopieGroupeUtilisateur;
    VerifierArticleModifiable(&copies, ANumeroCopieGroupeUtilisateur);
    ModifierArticle(copies, ANumeroCopieGroupeUtilisateur,
                    [&](TypeCopieGroupeUtilisateur &C) { C.Nom = ANom; });
}

void TServiceCopieGroupeUtilisateur::Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiCopieGroupeUtilisateur, ANumeroCopieGroupeUtilisateur);
    TGardeTransaction transaction(OuvrirTransaction(false));
    const TCardinalDynArray membres =
        b.XiCopieUtilisateur->UtilisateursDeCopieGroupe(ANumeroCopieGroupeUtilisateur);
    if (!membres.isEmpty()) {
        const TPtr<IServiceCopieUtilisateur> utilisateurs =
            DonnerService<IServiceCopieUtilisateur>(b);
        for (const uint32_t u : membres) utilisateurs->AffecterCopieGroupeParDefautANumero(u);
    }
    const TCardinalDynArray precisions =
        b.XiPrecisionDroit->PrecisionsPour(ANumeroCopieGroupeUtilisateur, GPDP_GroupeUtilisateur);
    if (!precisions.isEmpty())
        DonnerService<IServicePrecisionDroit>(b)->SupprimerTableau(
            std::span<const uint32_t>(precisions.constData(), size_t(precisions.size())),
            OOT_AnnulerSiErreur);
    b.XiCopieGroupeUtilisateur->Supprimer({ANumeroCopieGroupeUtilisateur});
    transaction.Valider();
}

void TServiceCopieGroupeUtilisateur::Synchroniser(bool AEtCopieUtilisateur) {
    TBaseViVur &b = *BaseViVur();
    TBaseUtilisateursDesCopies source;
    if (!source.Obtenir(b)) return;
    TXiCopieGroupeUtilisateur &copies = *b.XiCopieGroupeUtilisateur;
    TGardeTransaction transaction(OuvrirTransaction(false));
    TCopiesVues vues;
    struct TGroupe {
        uint32_t Numero;
        QString Nom;
    };
    std::vector<TGroupe> sansCopie;
    for (const uint32_t g : source.Groupes->GroupesTries()) {
        QString nom;
        TypeOrigineCreationGroupeUtilisateur origine{};
        if (!source.Groupes->LireGroupe(g, nom, origine)) continue;
        if (const uint32_t c = copies.NumeroDeOriginal(g)) {
            vues.Marquer(c);
            if (copies.GetExistant(c).Nom != nom)
                ModifierArticle(copies, c, [&](TypeCopieGroupeUtilisateur &C) { C.Nom = nom; });
        } else
            sansCopie.push_back({g, nom});
    }
    std::sort(sansCopie.begin(), sansCopie.end(),
              [](const TGroupe &A, const TGroupe &B) { return A.Numero < B.Numero; });
    for (const TGroupe &g : sansCopie) {
        const uint32_t c = copies.NumeroDeNom(g.Nom);
        if (c != 0 && !vues.EstVue(c)) {
            vues.Marquer(c);
            const TypeCopieGroupeUtilisateur &existante = copies.GetExistant(c);
            if (existante.Nom != g.Nom || existante.NumeroOriginal != g.Numero)
                ModifierArticle(copies, c, [&](TypeCopieGroupeUtilisateur &C) {
                    C.Nom = g.Nom;
                    C.NumeroOriginal = g.Numero;
                });
        } else {
            TypeCopieGroupeUtilisateur nouvelle = copies.Defaut();
            nouvelle.Nom = g.Nom;
            nouvelle.NumeroOriginal = g.Numero;
            vues.Marquer(copies.Creer(nouvelle));
        }
    }
    for (const uint32_t c : copies.TousLesNumeros())
        if (!vues.EstVue(c) && copies.NumeroOriginal(c) != 0)
            ModifierArticle(copies, c, [](TypeCopieGroupeUtilisateur &C) { C.NumeroOriginal = 0; });
    if (AEtCopieUtilisateur) {
        const TPtr<IServiceCopieUtilisateur> utilisateurs =
            DonnerService<IServiceCopieUtilisateur>(b);
        utilisateurs->Synchroniser();
        utilisateurs->SynchroniserPersonnel();
    }
    transaction.Valider();
}
