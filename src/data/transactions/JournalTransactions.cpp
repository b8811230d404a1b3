#include "data/transactions/JournalTransactions.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace {
// Kinds of the table entries.
enum : uint8_t {
    // Donnee: the table's TEtatXi at the level's first header change.
    eEtat = 0,
    // The row did not exist: it must hold none.
    eAbsent = 1,
    // Donnee: the row's record before its first touch.
    eImage = 2,
};
} // namespace

size_t TJournalTransactions::THachageCle::operator()(const TCle &A) const noexcept {
    return std::hash<const void *>()(A.Objet) ^ (size_t(A.Valeur) * 0x9E3779B97F4A7C15ull);
}

TJournalTransactions::TJournalTransactions() = default;

TJournalTransactions::~TJournalTransactions() {
    for (const TEntreeJournal &e : FEntrees) e.Participant->Oublier(e);
    for (TCustomXi *t : FTables) t->SetJournal(nullptr);
}

void TJournalTransactions::OuvrirNiveau() {
    if (FNombreNiveaux == FNiveaux.size()) FNiveaux.emplace_back();
    FNiveaux[FNombreNiveaux].Debut = FEntrees.size();
    ++FNombreNiveaux;
}

void TJournalTransactions::CommitNiveau() {
    if (FNombreNiveaux == 0) return;
    TNiveau &n = FNiveaux[FNombreNiveaux - 1];
    if (FNombreNiveaux == 1) {
        for (const TEntreeJournal &e : FEntrees) e.Participant->Oublier(e);
        FEntrees.clear();
    } else {
        // The entries already follow the enclosing level's; only the marks move.
        auto &englobantes = FNiveaux[FNombreNiveaux - 2].Marques;
        for (const TCle &c : n.Marques) englobantes.insert(c);
    }
    ViderMarques(n);
    --FNombreNiveaux;
}

void TJournalTransactions::RollbackNiveau() {
    if (FNombreNiveaux == 0) return;
    TNiveau &n = FNiveaux[FNombreNiveaux - 1];
    std::exception_ptr erreur;
    auto annuler = [&erreur](const TEntreeJournal &e) {
        try {
            e.Participant->Annuler(e);
        } catch (...) {
            // The other entries are still given back.
            if (!erreur) erreur = std::current_exception();
        }
    };
    FRejeu = true;
    // Header states go last, the earliest last of all: the rows a level touched before
    // its first header change are given back after that entry in list order.
    std::vector<const TEntreeJournal *> etats;
    for (size_t i = FEntrees.size(); i-- > n.Debut;) {
        const TEntreeJournal &e = FEntrees[i];
        if (e.Participant == this && e.Genre == eEtat)
            etats.push_back(&e);
        else
            annuler(e);
    }
    for (const TEntreeJournal *e : etats) annuler(*e);
    FRejeu = false;
    FEntrees.resize(n.Debut);
    ViderMarques(n);
    --FNombreNiveaux;
    if (erreur) std::rethrow_exception(erreur);
}

void TJournalTransactions::ViderMarques(TNiveau &ANiveau) {
    // Clearing costs the bucket count, which never shrinks: a set grown by one large level
    // is dropped, or every later level at this depth would pay for it.
    if (ANiveau.Marques.bucket_count() > KSeauxGardes)
        std::unordered_set<TCle, THachageCle>().swap(ANiveau.Marques);
    else if (!ANiveau.Marques.empty())
        ANiveau.Marques.clear();
}

bool TJournalTransactions::PremierContact(const void *AObjet, uint32_t ACle) {
    if (!Enregistre()) return false;
    return FNiveaux[FNombreNiveaux - 1].Marques.insert(TCle{AObjet, ACle}).second;
}

void TJournalTransactions::Noter(IParticipantTransaction &AParticipant, void *AObjet,
                                 uint8_t AGenre, uint32_t ANumero, void *ADonnee) {
    FEntrees.push_back(TEntreeJournal{&AParticipant, AObjet, ADonnee, ANumero, AGenre});
}

void TJournalTransactions::AjouterTable(TCustomXi &ATable) {
    if (ATable.Journal() == this) return;
    ATable.SetJournal(this);
    FTables.push_back(&ATable);
}

void TJournalTransactions::RetirerTable(TCustomXi &ATable) {
    const auto it = std::find(FTables.begin(), FTables.end(), &ATable);
    if (it == FTables.end()) return;
    // The cursor's and the sets' entries go too: once the table is detached they cannot
    // find the journal to take them out, and they may go with it.
    const void *table = &ATable;
    RetirerSi(table, [table](const TEntreeJournal &e) {
        return e.Objet == table || e.Participant->TableLiee() == table;
    });
    ATable.SetJournal(nullptr);
    FTables.erase(it);
}

void TJournalTransactions::Retirer(const void *AObjet) {
    RetirerSi(AObjet, [AObjet](const TEntreeJournal &e) { return e.Objet == AObjet; });
}

template <class F> void TJournalTransactions::RetirerSi(const void *AObjet, F ARetirer) {
    // The objects whose marks go: AObjet, and those of the entries taken out.
    std::vector<const void *> objets{AObjet};
    size_t garde = 0;
    size_t niveau = 0;
    for (size_t i = 0; i < FEntrees.size(); ++i) {
        while (niveau < FNombreNiveaux && FNiveaux[niveau].Debut == i)
            FNiveaux[niveau++].Debut = garde;
        const TEntreeJournal &e = FEntrees[i];
        if (ARetirer(e)) {
            if (std::find(objets.begin(), objets.end(), e.Objet) == objets.end())
                objets.push_back(e.Objet);
            e.Participant->Oublier(e);
        } else {
            FEntrees[garde++] = e;
        }
    }
    while (niveau < FNombreNiveaux) FNiveaux[niveau++].Debut = garde;
    FEntrees.resize(garde);
    // Another object may later live at the same address.
    for (size_t k = 0; k < FNombreNiveaux; ++k)
        std::erase_if(FNiveaux[k].Marques, [&objets](const TCle &c) {
            return std::find(objets.begin(), objets.end(), c.Objet) != objets.end();
        });
}

void TJournalTransactions::Noter(TCustomXi &ATable, TypeOperationJournalXi AOperation,
                                 uint32_t ANumero, const void *AAvant) {
    if (!Enregistre()) return;
    switch (AOperation) {
    case TypeOperationJournalXi::ojEtat:
        // Number 0 is never a row: it keys the header.
        if (PremierContact(&ATable, 0))
            Noter(*this, &ATable, eEtat, 0, new TEtatXi(ATable.SauverEtat()));
        break;
    case TypeOperationJournalXi::ojCreation:
        if (PremierContact(&ATable, ANumero)) Noter(*this, &ATable, eAbsent, ANumero, nullptr);
        break;
    case TypeOperationJournalXi::ojModification:
    case TypeOperationJournalXi::ojSuppression:
        if (PremierContact(&ATable, ANumero)) {
            void *image = ATable.AllouerEnregistrement();
            ATable.Description()->Copier(image, AAvant);
            Noter(*this, &ATable, eImage, ANumero, image);
        }
        break;
    }
}

void TJournalTransactions::Annuler(const TEntreeJournal &AEntree) {
    auto &table = *static_cast<TCustomXi *>(AEntree.Objet);
    // What the entry holds goes whatever a hook does.
    struct TGarde {
        TJournalTransactions &J;
        const TEntreeJournal &E;
        ~TGarde() { J.Oublier(E); }
    } garde{*this, AEntree};
    switch (AEntree.Genre) {
    case eEtat: table.RestaurerEtat(*static_cast<TEtatXi *>(AEntree.Donnee)); break;
    case eAbsent: table.AnnulerCreation(AEntree.Numero); break;
    case eImage: table.RestaurerArticle(AEntree.Numero, AEntree.Donnee); break;
    }
}

void TJournalTransactions::Oublier(const TEntreeJournal &AEntree) {
    if (AEntree.Genre == eEtat)
        delete static_cast<TEtatXi *>(AEntree.Donnee);
    else if (AEntree.Genre == eImage)
        static_cast<TCustomXi *>(AEntree.Objet)->LibererEnregistrement(AEntree.Donnee);
}
