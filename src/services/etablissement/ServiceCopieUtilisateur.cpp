#include "services/etablissement/ServiceCopieUtilisateur.h"

#include "services/contrats/ServicesAutourDesCopies.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/etablissement/CopiesBaseUtilisateurs.h"
#include "services/socle/SerialisateursArticles.h"

#include "verify/contrats/ServicesPersonnelVerifies.h"

#include "school/base/BaseViVur.h"
#include "school/communication/SignatureEMail.h"
#include "school/cours/ModificationCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/options/OptionsDizudo.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/synchro/ClientsRestOAuth2.h"
#include "school/tables/Utilisateur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>

namespace {

std::span<const uint32_t> Vue(const TCardinalDynArray &ANumeros) {
    return {ANumeros.constData(), size_t(ANumeros.size())};
}

} // namespace

void TServiceCopieUtilisateur::DefinirProxies() {
    TXiClientServeur_ *copies = BaseViVur()->XiCopieUtilisateur;
    const auto info = InfoServiceInvocableAuto<IServiceCopieUtilisateur>();
    const auto numero = [&](const char *AMethode, const char *AParametre) {
        info->GetMethodeDeNom(QString::fromLatin1(AMethode))
            ->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                             ::Creer<TSerialisateurNumeroArticle>(copies));
    };
    for (const char *m :
         {"ModifierIdentite", "TransfererA", "AffecterCopieGroupeParDefautANumero", "Supprimer"})
        numero(m, "ANumeroCopieUtilisateur");
    numero("TransfererA", "ANumeroRemplacant");
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceCopieUtilisateur::ModifierIdentite(uint32_t ANumeroCopieUtilisateur,
                                                const QString &ANom, const QString &APrenom) {
    TXiCopieUtilisateur &copies = *BaseViVur()->XiCopieUtilisateur;
    VerifierArticleModifiable(&copies, ANumeroCopieUtilisateur);
    ModifierArticle(copies, ANumeroCopieUtilisateur, [&](TypeCopieUtilisateur &C) {
        C.Nom = ANom;
        C.Prenom = APrenom;
    });
}

void TServiceCopieUtilisateur::AffecterCopieGroupeParDefautANumero(
    uint32_t ANumeroCopieUtilisateur) {
    TXiCopieUtilisateur &copies = *BaseViVur()->XiCopieUtilisateur;
    VerifierArticleModifiable(&copies, ANumeroCopieUtilisateur);
    ModifierArticle(copies, ANumeroCopieUtilisateur,
                    [](TypeCopieUtilisateur &C) { C.NumeroCopieGroupe = 0; });
}

void TServiceCopieUtilisateur::TransfererA(uint32_t ANumeroCopieUtilisateur,
                                           uint32_t ANumeroRemplacant) {
    TBaseViVur &b = *BaseViVur();
    b.XiCopieUtilisateur->VerifierExistence(ANumeroCopieUtilisateur);
    b.XiCopieUtilisateur->VerifierExistence(ANumeroRemplacant);
    TGardeTransaction transaction(OuvrirTransaction(false));
    const TCardinalDynArray precisions =
        b.XiPrecisionDroit->PrecisionsPour(ANumeroCopieUtilisateur, GPDP_Utilisateur);
    if (!precisions.isEmpty())
        DonnerService<IServicePrecisionDroit>(b)->ModifierTableauPour(
            Vue(precisions), TypePrecisionDroitPour{GPDP_Utilisateur, ANumeroRemplacant},
            OOT_AnnulerSiErreur);
    const TCardinalDynArray personnels =
        b.XiPersonnel->PersonnelsAvecNumeroCopieUtilisateur(ANumeroCopieUtilisateur);
    if (!personnels.isEmpty()) {
        // The replacement keeps its own staff row: the old user's is then left unlinked.
        const bool remplacantLie =
            !b.XiPersonnel->PersonnelsAvecNumeroCopieUtilisateur(ANumeroRemplacant).isEmpty();
        ServiceRequis<IServicePersonnel>(b, "IServicePersonnel")
            ->ModifierLienUtilisateur(personnels.first(), remplacantLie ? 0 : ANumeroRemplacant);
    }
    transaction.Valider();
}

void TServiceCopieUtilisateur::Supprimer(uint32_t ANumeroCopieUtilisateur) {
    TBaseViVur &b = *BaseViVur();
    const uint32_t u = ANumeroCopieUtilisateur;
    VerifierArticleSupprimable(b.XiCopieUtilisateur, u);
    TGardeTransaction transaction(OuvrirTransaction(false));
    if (const TCardinalDynArray p = b.XiPrecisionDroit->PrecisionsPour(u, GPDP_Utilisateur);
        !p.isEmpty())
        DonnerService<IServicePrecisionDroit>(b)->SupprimerTableau(Vue(p), OOT_AnnulerSiErreur);
    if (const TCardinalDynArray m =
            b.XiModificationCours->ModificationsDuModifiant(u, GIA_Utilisateur);
        !m.isEmpty())
        DonnerService<IServiceModificationCours>(b)->SupprimerModifiantTableau(Vue(m),
                                                                               OOT_AnnulerSiErreur);
    if (const TCardinalDynArray a = b.XiAnnulationCours->AnnulationsDeLAuteur(u, GIA_Utilisateur);
        !a.isEmpty())
        DonnerService<IServiceAnnulationCoursDirect>(b)->SupprimerAuteurTableau(
            Vue(a), OOT_AnnulerSiErreur);
    if (const TCardinalDynArray r =
            b.XiRelationCoursSubstitut->RelationsDeLAuteur(u, GIA_Utilisateur);
        !r.isEmpty())
        DonnerService<IServiceRelationCoursSubstitut>(b)->SupprimerAuteurTableau(
            Vue(r), OOT_AnnulerSiErreur);
    if (const TCardinalDynArray s =
            b.XiSignatureEMail->SignaturesDeProprietaire(GIA_Utilisateur, u);
        !s.isEmpty()) {
        const TPtr<IServiceSignatureEMail> signatures =
            ServiceRequis<IServiceSignatureEMail>(b, "IServiceSignatureEMail");
        for (const uint32_t n : s) signatures->Supprimer(n);
    }
    for (int32_t c = crBox; c <= crOneNote; ++c)
        if (const uint32_t n =
                b.XiClientsRestOauth2->NumeroClientRest(GIA_Utilisateur, u, TypeClientRest(c)))
            b.XiClientsRestOauth2->Supprimer({n});
    b.XiCopieUtilisateur->Supprimer({u});
    transaction.Valider();
}

void TServiceCopieUtilisateur::Synchroniser() {
    TBaseViVur &b = *BaseViVur();
    TBaseUtilisateursDesCopies source;
    if (!source.Obtenir(b)) return;
    TXiCopieUtilisateur &copies = *b.XiCopieUtilisateur;
    const TXiCopieGroupeUtilisateur &groupes = *b.XiCopieGroupeUtilisateur;
    TGardeTransaction transaction(OuvrirTransaction(false));
    TCopiesVues vues;
    // The copy takes the user's identity, number and group copy, written only when one
    // differs.
    const auto aligner = [&](uint32_t ACopie, const TypeCopieUtilisateur &AUtilisateur) {
        const TypeCopieUtilisateur &c = copies.GetExistant(ACopie);
        if (c.Nom == AUtilisateur.Nom && c.Prenom == AUtilisateur.Prenom &&
            c.NumeroOriginal == AUtilisateur.NumeroOriginal &&
            c.NumeroCopieGroupe == AUtilisateur.NumeroCopieGroupe)
            return;
        ModifierArticle(copies, ACopie, [&](TypeCopieUtilisateur &C) {
            C.Nom = AUtilisateur.Nom;
            C.Prenom = AUtilisateur.Prenom;
            C.NumeroOriginal = AUtilisateur.NumeroOriginal;
            C.NumeroCopieGroupe = AUtilisateur.NumeroCopieGroupe;
        });
    };
    std::vector<TypeCopieUtilisateur> sansCopie;
    for (const uint32_t n : source.UtilisateursTries()) {
        const TypeUtilisateur &lu = source.Utilisateurs->GetExistant(n);
        const TypeCopieUtilisateur voulue{
            0, lu.Nom, lu.Prenom, n,
            groupes.NumeroDeOriginal(source.Groupes->GroupeDeUtilisateur(n))};
        if (const uint32_t c = copies.NumeroDeOriginal(n)) {
            vues.Marquer(c);
            aligner(c, voulue);
        } else
            sansCopie.push_back(voulue);
    }
    std::sort(sansCopie.begin(), sansCopie.end(),
              [](const TypeCopieUtilisateur &A, const TypeCopieUtilisateur &B) {
                  return A.NumeroOriginal < B.NumeroOriginal;
              });
    for (const TypeCopieUtilisateur &voulue : sansCopie) {
        const uint32_t c = copies.NumeroDeNomPrenom(voulue.Nom, voulue.Prenom);
        if (c != 0 && !vues.EstVue(c)) {
            vues.Marquer(c);
            aligner(c, voulue);
        } else {
            TypeCopieUtilisateur nouvelle = copies.Defaut();
            nouvelle.Nom = voulue.Nom;
            nouvelle.Prenom = voulue.Prenom;
            nouvelle.NumeroOriginal = voulue.NumeroOriginal;
            nouvelle.NumeroCopieGroupe = voulue.NumeroCopieGroupe;
            vues.Marquer(copies.Creer(nouvelle));
        }
    }
    for (const uint32_t c : copies.TousLesNumeros()) {
        if (vues.EstVue(c)) continue;
        const TypeCopieUtilisateur &copie = copies.GetExistant(c);
        const bool detacher = copie.NumeroOriginal != 0;
        const bool sansGroupe =
            copie.NumeroCopieGroupe != 0 && !groupes.Existe(copie.NumeroCopieGroupe);
        if (detacher || sansGroupe)
            ModifierArticle(copies, c, [&](TypeCopieUtilisateur &C) {
                C.NumeroOriginal = 0;
                if (sansGroupe) C.NumeroCopieGroupe = 0;
            });
    }
    transaction.Valider();
}

void TServiceCopieUtilisateur::SynchroniserPersonnel() {
    if (!OptionsDizudo.ActiverSynchroPersonnel) return;
    TBaseViVur &b = *BaseViVur();
    TBaseUtilisateursDesCopies source;
    if (!source.Obtenir(b)) return;
    const uint32_t reserve = source.Utilisateurs->NumeroSuperUtilisateur();
    TXiPersonnel &personnels = *b.XiPersonnel;
    TXiCopieUtilisateur &copies = *b.XiCopieUtilisateur;
    // A link that fails leaves the staff row as it was; the loop goes on.
    const auto lier = [&](uint32_t APersonnel, uint32_t ACopie) {
        try {
            ServiceRequis<IServicePersonnel>(b, "IServicePersonnel")
                ->ModifierLienUtilisateur(APersonnel, ACopie);
        } catch (const Exception &e) {
            if (e.EstGraveNePasIgnorer()) throw;
        }
    };
    const auto differe = [](const QString &A, const QString &B) {
        return QString::compare(A, B, Qt::CaseInsensitive) != 0;
    };
    for (const uint32_t u : copies.TousLesNumeros()) {
        const TypeCopieUtilisateur c = copies.GetExistant(u);
        if (c.NumeroOriginal == 0 || c.NumeroOriginal == reserve ||
            !source.Utilisateurs->Existe(c.NumeroOriginal))
            continue;
        const uint32_t p = personnels.NumeroDeCopieUtilisateur(u);
        const bool memeNom = p != 0 && !differe(personnels.GetExistant(p).Nom, c.Nom) &&
                             !differe(personnels.GetExistant(p).Prenom, c.Prenom);
        // Its linked row already bears its name, whatever the case: a second row of that
        // name would be the same person twice.
        if (memeNom) continue;
        const uint32_t q = personnels.NumeroDeNomPrenom(c.Nom, c.Prenom);
        // Renaming or creating a staff row is the staff service's, which cannot do it here:
        // such a copy keeps its staff row as it is, so that the copies' alignment (at the end
        // of every reading) still goes through.
        if (q == 0) continue;
        if (p != 0) {
            // The homonym takes the link; moving the old row's data into it is the staff
            // service's, and a failed merge is left as it is.
            lier(q, u);
            lier(p, 0);
        } else if (personnels.NumeroCopieUtilisateurDePersonnel(q) != u)
            lier(q, u);
    }
}
