/*
 * Converts subject rows between a stored form, which names other rows by identifier, and a memory
 * form, which names them by number. Plain values and four outside references are handled by shared
 * helpers, but the mother link points into the very table being read. ConvertirDepuisNet resolves
 * that link or leaves it in FMereAttendue; ApresLectureArticle then queues it with the row's
 * number, and TraiterConvertisseursPostTable settles the queue. AvantLectureTable has to run
 * first, since it opens the reading state that allows a link to wait.
 */
#include "stored/familles/NetRelationMatiereMEF.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/MEF.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/personnels/Discipline.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

namespace {

// The closing flag tells a required reference from an optional one: a row may have no discipline,
// so that entry alone passes false.
constexpr TReferenceVuz<TypeRelationMatiereMEF, TypeNetRelationMatiereMEF>
    KReferencesRelationMatiereMEF[] = {
        {&TypeRelationMatiereMEF::NumeroMatiere, &TypeNetRelationMatiereMEF::IdentMatiere,
         &TableVuz<&TBaseViVur::XiMatiere>, true},
        {&TypeRelationMatiereMEF::NumeroMEF, &TypeNetRelationMatiereMEF::IdentMEF,
         &TableVuz<&TBaseViVur::XiMEF>, true},
        {&TypeRelationMatiereMEF::NumeroPonderation, &TypeNetRelationMatiereMEF::IdentPonderation,
         &TableVuz<&TBaseViVur::XiPonderation>, true},
        {&TypeRelationMatiereMEF::NumeroDiscipline, &TypeNetRelationMatiereMEF::IdentDiscipline,
         &TableVuz<&TBaseViVur::XiDiscipline>, false}};

// Serves both directions because the two records share these field names. A field added to both
// records must be added here too, or it is lost on reading and on writing. Identifiers, references
// and the mother are left to the callers, which have to translate them.
template <class A, class B> void CopierValeursMatiereMEF(const A &ADe, B &AVers) {
    AVers.Effectif = ADe.Effectif;
    AVers.EffectifParGroupe = ADe.EffectifParGroupe;
    AVers.DureeMinimum = ADe.DureeMinimum;
    AVers.DureeMaximum = ADe.DureeMaximum;
    AVers.DureeDedoublee = ADe.DureeDedoublee;
    AVers.DureeClasseEtablissement = ADe.DureeClasseEtablissement;
    AVers.DureeDedoubleeEtablissement = ADe.DureeDedoubleeEtablissement;
    AVers.DureeReduiteEtablissement = ADe.DureeReduiteEtablissement;
    AVers.ModaliteDElection = ADe.ModaliteDElection;
    AVers.DepuisGEP = ADe.DepuisGEP;
    AVers.Desactivee = ADe.Desactivee;
    AVers.CreationManuelle = ADe.CreationManuelle;
}

} // namespace

void TNetRelationMatiereMEF::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetRelationMatiereMEF &ANet,
                                                TypeRelationMatiereMEF &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    CopierValeursMatiereMEF(ANet, AArticle);
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, KReferencesRelationMatiereMEF);
    // Cleared for each row, so that a mother left waiting by one row cannot be queued under the
    // number of another.
    FMereAttendue = 0;
    const TXiRelationMatiereMEF *relations =
        BaseViVur() ? BaseViVur()->XiRelationMatiereMEF : nullptr;
    // A mother gets its own number once made.
    if (ANet.EstMere || ANet.IdentRelationMere == 0) {
        AArticle.NumeroRelationMere = 0;
    } else if (FLectureTable && relations && !relations->NumeroDeIdent(ANet.IdentRelationMere)) {
        // If a row names mother 55 before 55 has been read, it holds 0 for now and 55 waits in
        // FMereAttendue.
        AArticle.NumeroRelationMere = 0;
        FMereAttendue = ANet.IdentRelationMere;
    } else {
        // Reached when the mother is already in the table, or when no table is being read; a
        // failed translation goes to AErreurs.
        AArticle.NumeroRelationMere =
            TraduireIdentEnNumero(relations, ANet.IdentRelationMere, false, this, AErreurs);
    }
}

void TNetRelationMatiereMEF::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                              const TypeRelationMatiereMEF &AArticle,
                                              TypeNetRelationMatiereMEF &ANet, uint8_t,
                                              uint32_t ANumero) {
    ANet.Ident = AArticle.Ident;
    CopierValeursMatiereMEF(AArticle, ANet);
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesRelationMatiereMEF);
    // The test for 0 keeps a row without a mother from passing for its own. Row 7 with mother 7
    // gives true; row 7 with mother 3 gives false.
    ANet.EstMere = AArticle.NumeroRelationMere != 0 && AArticle.NumeroRelationMere == ANumero;
    ANet.IdentRelationMere =
        TraduireNumeroEnIdent(BaseViVur() ? BaseViVur()->XiRelationMatiereMEF : nullptr,
                              AArticle.NumeroRelationMere, false, this, AErreurs);
}

TPtr<IErreur> TNetRelationMatiereMEF::AvantLectureTable() {
    FLectureTable = true;
    // Rows still queued from an earlier reading would otherwise have their numbers applied to the
    // new content.
    FMeresAttendues.clear();
    return TNetViVurType::AvantLectureTable();
}

TPtr<IErreur> TNetRelationMatiereMEF::ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                                          const void *AArticle) {
    TXiRelationMatiereMEF *relations = BaseViVur() ? BaseViVur()->XiRelationMatiereMEF : nullptr;
    if (!relations) return {};
    if (FMereAttendue) {
        // The conversion is not told the row's number, so the pair can only be formed here.
        FMeresAttendues.append({ANumero, FMereAttendue});
        FMereAttendue = 0;
    }
    // The stored row is asked, because the memory row of a mother still holds 0 at this point.
    if (!static_cast<const TypeNetRelationMatiereMEF *>(ANet)->EstMere) return {};
    // Unchecked: only the row's own link changes while the file is read.
    TypeRelationMatiereMEF r = *static_cast<const TypeRelationMatiereMEF *>(AArticle);
    r.NumeroRelationMere = ANumero;
    relations->ModifierArticle(ANumero, &r);
    return {};
}

TPtr<IErreur> TNetRelationMatiereMEF::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs;
    // Closed before the queue is settled: a conversion made from now on reports an unknown mother
    // instead of putting it aside.
    FLectureTable = false;
    if (TXiRelationMatiereMEF *relations =
            BaseViVur() ? BaseViVur()->XiRelationMatiereMEF : nullptr)
        for (const auto &[numero, mere] : FMeresAttendues) {
            const TypeRelationMatiereMEF *ligne = relations->Get(numero);
            if (!ligne) continue;
            TypeRelationMatiereMEF r = *ligne;
            // The second and last attempt, with every row now in the table. A mother still not
            // found adds its error to erreurs, and the loop goes on with the next row.
            r.NumeroRelationMere = TraduireIdentEnNumero(relations, mere, false, this, erreurs);
            relations->ModifierArticle(numero, &r);
        }
    FMeresAttendues.clear();
    AjouterErreurFille(TNetViVurType::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

TNetXi *TInstanciateurRelationMatiereMEF::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationMatiereMEF>(), TXiRelationMatiereMEF::ClassType(),
        QStringLiteral("RELATIONMATIEREMEF"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
