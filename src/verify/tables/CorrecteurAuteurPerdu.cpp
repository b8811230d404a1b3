/*
 * Repairs a row whose person is lost by changing a copy and writing the copy back. The change
 * itself is a function given at construction, so one class serves several record types. An
 * exception at any step, from reading to writing, ends in the failure text and does not reach the
 * caller.
 */
#include "verify/tables/CorrecteurAuteurPerdu.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"

#include <memory>

TCorrecteurAuteurPerdu::TCorrecteurAuteurPerdu(const QString &AChamp, TChangement AChangement,
                                               const QString &AEffectuee,
                                               const QString &AImpossible)
    : TCorrecteurArticle(AChamp), FChangement(std::move(AChangement)), FEffectuee(AEffectuee),
      FImpossible(AImpossible) {}

void TCorrecteurAuteurPerdu::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) {
    TCustomXi &table = *Table();
    const auto liberer = [&table](void *ARecord) { table.LibererEnregistrement(ARecord); };
    try {
        const void *contenu = table.Contenu(ANumero);
        if (!contenu) throw EExceptionArticleInexistant(&table, ANumero);
        // The table allocates the record, so the table must free it; the deleter does so even when
        // the change or the write raises.
        const std::unique_ptr<void, decltype(liberer)> copie(table.AllouerEnregistrement(),
                                                             liberer);
        table.Description()->Copier(copie.get(), contenu);
        // Works on the copy, so a change that fails halfway leaves the table's row as it was.
        FChangement(*BaseXi(), copie.get());
        ModifierArticleVerification(table, ANumero, copie.get());
        AErreur = ErreurCorrecteur(FEffectuee, ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(FImpossible, ANumero);
    }
}
