/*
 * Joins a table's extra state to its table: construction adds the hook, destruction takes it off,
 * and Noter passes changes to the journal.
 */
#include "data/tables/index/EtatTransactionnelXi.h"

TEtatTransactionnelXi::TEtatTransactionnelXi(TCustomXi &ATable) : FTable(ATable) {
    FTable.AjouterAccroche(this);
}

TEtatTransactionnelXi::~TEtatTransactionnelXi() {
    FTable.RetirerAccroche(this);
    // Entries made by Noter carry this pointer, so they go too.
    if (IJournalParticipants *j = JournalCourant()) j->Retirer(this);
}

IJournalParticipants *TEtatTransactionnelXi::JournalCourant() const {
    return dynamic_cast<IJournalParticipants *>(FTable.Journal());
}

void TEtatTransactionnelXi::Noter(uint32_t ACle, uint8_t AGenre, uint32_t ANumero) {
    IJournalParticipants *j = JournalCourant();
    if (j && j->PremierContact(this, ACle)) j->Noter(*this, this, AGenre, ANumero, nullptr);
}
