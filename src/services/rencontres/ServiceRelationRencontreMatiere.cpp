/*
 * Creates, copies, changes and deletes the rows that tie a meeting to a subject, where a row holds
 * the meeting, the subject it is about and the subject shown to users. The single-row methods
 * check the numbers they need and then write through the table held by the base. The array methods
 * run those single-row methods over a list of row numbers, so the same checks apply to a list.
 * When a subject is deleted, a separate cleaning pass empties or removes the rows that mention it,
 * inside one transaction.
 */
#include "services/rencontres/ServiceRelationRencontreMatiere.h"

#include "services/rencontres/DescriptionRencontres.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/agenda/Rencontre.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Matiere.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationRencontreMatiere::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationRencontreMatiere>();
    // The parameters are plain integers, so the link to a table goes by parameter name. A
    // parameter renamed in the interface must be renamed here too. The shown subject and the real
    // one both belong to the subject table.
    LierNumerosParNom(
        *info, {{"ANumeroRencontre", b.XiRencontre},
                {"ANumeroRencontreDest", b.XiRencontre},
                {"ANumeroMatiere", b.XiMatiere},
                {"ANumeroMatiereUtilisateur", b.XiMatiere},
                {"ANumeroCree", b.XiRelationRencontreMatiere},
                {"ANumeroRelationRencontreMatiere", b.XiRelationRencontreMatiere},
                {"ATableauRelationsRencontreMatiere.Elements", b.XiRelationRencontreMatiere}});
    // This method receives a whole record instead of a number, so its parameter needs a record
    // serialiser built on the table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(
            QStringLiteral("ARelationRencontreMatiere"),
            ::Creer<TSerialisateurParametreArticle>(b.XiRelationRencontreMatiere));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationRencontreMatiere::CreerSurModele(
    const TypeRelationRencontreMatiere &ARelationRencontreMatiere, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiRelationRencontreMatiere->Creer(ARelationRencontreMatiere);
}

void TServiceRelationRencontreMatiere::Creer(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere,
                                             uint32_t &ANumeroCree) {
    TXiRelationRencontreMatiere &liens = *BaseViVur()->XiRelationRencontreMatiere;
    // The braces initialise the record, so the fields not assigned below, such as the shown
    // subject, hold no leftover memory.
    TypeRelationRencontreMatiere r{};
    r.NumeroRencontre = ANumeroRencontre;
    r.NumeroMatiere = ANumeroMatiere;
    ANumeroCree = liens.Creer(r);
}

void TServiceRelationRencontreMatiere::Dupliquer(uint32_t ANumeroRelationRencontreMatiere,
                                                 uint32_t ANumeroRencontreDest) {
    TBaseViVur &base = *BaseViVur();
    // The target meeting is checked before the source row is read, so an unknown target stops the
    // copy with nothing written.
    base.XiRencontre->VerifierExistence(ANumeroRencontreDest);
    // Taken by value: changing the meeting below leaves the source row as it was, and the copy
    // keeps both of its subjects.
    TypeRelationRencontreMatiere r =
        base.XiRelationRencontreMatiere->GetExistant(ANumeroRelationRencontreMatiere);
    r.NumeroRencontre = ANumeroRencontreDest;
    base.XiRelationRencontreMatiere->Creer(r);
}

void TServiceRelationRencontreMatiere::ModifierMatiere(uint32_t ANumeroRelationRencontreMatiere,
                                                       uint32_t ANumeroMatiere) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRencontreMatiere &liens = *base.XiRelationRencontreMatiere;
    // The protection check comes before the comparison below, so a protected row is refused even
    // when the requested subject is the one it already has.
    VerifierArticleModifiable(&liens, ANumeroRelationRencontreMatiere);
    // The second argument lets subject 0 through, which stands for a row about no subject.
    base.XiMatiere->VerifierExistence(ANumeroMatiere, true);
    // An unchanged value costs no write: a row about subject 12 asked for 12 ends here.
    if (liens.GetExistant(ANumeroRelationRencontreMatiere).NumeroMatiere == ANumeroMatiere) return;
    ModifierArticle(liens, ANumeroRelationRencontreMatiere,
                    [&](TypeRelationRencontreMatiere &R) { R.NumeroMatiere = ANumeroMatiere; });
}

void TServiceRelationRencontreMatiere::ModifierMatiereUtilisateur(
    uint32_t ANumeroRelationRencontreMatiere, uint32_t ANumeroMatiereUtilisateur) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRencontreMatiere &liens = *base.XiRelationRencontreMatiere;
    // Same order as ModifierMatiere: protection, then existence with 0 accepted, then the
    // comparison that spares a useless write.
    VerifierArticleModifiable(&liens, ANumeroRelationRencontreMatiere);
    base.XiMatiere->VerifierExistence(ANumeroMatiereUtilisateur, true);
    if (liens.GetExistant(ANumeroRelationRencontreMatiere).NumeroMatiereUtilisateur ==
        ANumeroMatiereUtilisateur)
        return;
    ModifierArticle(liens, ANumeroRelationRencontreMatiere, [&](TypeRelationRencontreMatiere &R) {
        R.NumeroMatiereUtilisateur = ANumeroMatiereUtilisateur;
    });
}

TPtr<IResultat> TServiceRelationRencontreMatiere::ModifierMatiereUtilisateurTableau(
    std::span<const uint32_t> ATableauRelationsRencontreMatiere, uint32_t ANumeroMatiereUtilisateur,
    TypeOptionOperationTableau AOption) {
    // Rows go one by one through ModifierMatiereUtilisateur, which applies its checks to each;
    // AOption and the prepared result are handed to the traversal.
    return ParcourirTableau(
        [&](uint32_t N) { ModifierMatiereUtilisateur(N, ANumeroMatiereUtilisateur); },
        ATableauRelationsRencontreMatiere, AOption,
        CreerResultatModificationTableauPartielle(false), BaseViVur()->XiRelationRencontreMatiere);
}

void TServiceRelationRencontreMatiere::Supprimer(uint32_t ANumeroRelationRencontreMatiere) {
    TXiRelationRencontreMatiere &liens = *BaseViVur()->XiRelationRencontreMatiere;
    VerifierArticleSupprimable(&liens, ANumeroRelationRencontreMatiere);
    // The braces build a list holding this single row number, as the table deletes by list.
    liens.Supprimer(TCardinalDynArray{ANumeroRelationRencontreMatiere});
}

TPtr<IResultat> TServiceRelationRencontreMatiere::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsRencontreMatiere,
    TypeOptionOperationTableau AOption) {
    return AppliquerSurTableau(
        [this](std::span<const uint32_t> ATableau) {
            // Going through Supprimer keeps the protection check for each row of the list.
            for (const uint32_t n : ATableau) Supprimer(n);
        },
        ATableauRelationsRencontreMatiere, AOption, BaseViVur()->XiRelationRencontreMatiere);
}

void TServiceRelationRencontreMatiere::NettoyerSurSuppressionMatiere(uint32_t ANumeroMatiere) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationRencontreMatiere &liens = *base.XiRelationRencontreMatiere;
    // Rows hold this number as shown subject when their subject is hidden, so below it counts like
    // 0 as showing nothing.
    const uint32_t vide = base.XiMatiere->NumeroMatiereVide();
    TGardeTransaction transaction(OuvrirTransaction());
    // With subject 7 deleted, a row (about 7, showing 0) goes, and (about 7, showing 9) becomes
    // (about 0, showing 9). A row (about 7, showing 7) becomes (about 0, showing 7) and is left to
    // the second loop.
    for (const uint32_t l : liens.RelationsDeMatiere(ANumeroMatiere)) {
        const uint32_t u = liens.GetExistant(l).NumeroMatiereUtilisateur;
        if (u == 0 || u == vide)
            liens.Supprimer(TCardinalDynArray{l});
        else
            ModifierArticle(liens, l, [](TypeRelationRencontreMatiere &R) { R.NumeroMatiere = 0; });
    }
    // Must follow the first loop, whose changes it reads. Still with subject 7, (about 5, showing
    // 7) becomes hidden, while (about 0, showing 7) is deleted, including one the first loop has
    // just emptied.
    for (const uint32_t l : liens.RelationsDeMatiereUtilisateur(ANumeroMatiere)) {
        if (liens.GetExistant(l).NumeroMatiere != 0)
            ModifierArticle(liens, l, [&](TypeRelationRencontreMatiere &R) {
                R.NumeroMatiereUtilisateur = vide;
            });
        else
            liens.Supprimer(TCardinalDynArray{l});
    }
    transaction.Valider();
}
