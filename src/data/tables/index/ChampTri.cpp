#include "data/tables/index/ChampTri.h"

#include "core/numerique/MergeSort.h"
#include "core/types/InfoChamp.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/index/FiltreChampBool.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

// The hook through which a table keeps a computed field: it follows no change.
class TDetenteurChampCalcule : public TAccrocheXi {
public:
    explicit TDetenteurChampCalcule(TChampCalculeXi *AChamp) : FChamp(AChamp) {}
    ~TDetenteurChampCalcule() override { FChamp->FTable = nullptr; }
    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t, const void *) override {}
    bool AccepterModification(uint32_t, const void *, const void *) override { return true; }
    void AvantModification(uint32_t, const void *, const void *) override {}
    void ApresModification(uint32_t, const void *) override {}
    void Suppression(uint32_t, const void *) override {}
    void Vidage() override {}

private:
    TPtr<TChampCalculeXi> FChamp;
};

TChampCalculeXi::TChampCalculeXi(TCustomXi &ATable, int32_t AOffset, int32_t AOffsetParent)
    : TObjetInterfacable(true), FTable(&ATable), FOffset(AOffset), FOffsetParent(AOffsetParent) {}

void TChampCalculeXi::ConfierATable() {
    FTable->AjouterAccrochePossedee(std::make_unique<TDetenteurChampCalcule>(this));
}

uint32_t TChampCalculeXi::Parent(uint32_t ANumero) const {
    uint32_t p = 0;
    std::memcpy(&p, static_cast<const uint8_t *>(FTable->Contenu(ANumero)) + FOffsetParent,
                sizeof p);
    return p != ANumero && FTable->Existe(p) ? p : 0;
}

TCardinalDynArray TChampCalculeXi::OrdreArborescent(
    const std::function<void(std::span<uint32_t>)> &ATrierFreres) const {
    const TCustomXi &t = *FTable;
    auto trier = [&ATrierFreres](uint32_t *ADebut, uint32_t *AFin) {
        if (ATrierFreres && AFin - ADebut > 1) ATrierFreres(std::span<uint32_t>(ADebut, AFin));
    };
    TCardinalDynArray racines;
    if (!AvecParente()) {
        racines = t.TousLesNumeros();
        trier(racines.data(), racines.data() + racines.size());
        return racines;
    }
    // The children of each slot, in one array (ascending numbers before the sort).
    const uint32_t base = t.Base() + 1;
    const uint32_t nb = t.NombreEmplacements();
    std::vector<uint32_t> debut(size_t(nb) + 2, 0);
    for (uint32_t n : t) {
        const uint32_t p = Parent(n);
        if (p)
            ++debut[p - base + 2];
        else
            racines.append(n);
    }
    for (size_t i = 2; i < debut.size(); ++i) debut[i] += debut[i - 1];
    std::vector<uint32_t> fils(debut.back());
    for (uint32_t n : t)
        if (const uint32_t p = Parent(n)) fils[debut[p - base + 1]++] = n;
    // debut[s] is now where the children of slot s start, debut[s + 1] where they end.
    for (uint32_t s = 0; s < nb; ++s) trier(fils.data() + debut[s], fils.data() + debut[s + 1]);
    trier(racines.data(), racines.data() + racines.size());

    TCardinalDynArray ordre;
    ordre.reserve(t.NombreArticles());
    std::vector<bool> vu(nb, false);
    std::vector<std::pair<uint32_t, uint32_t>> pile;
    auto visiter = [&](uint32_t ARacine) {
        if (vu[ARacine - base]) return;
        vu[ARacine - base] = true;
        ordre.append(ARacine);
        pile.emplace_back(ARacine - base, debut[ARacine - base]);
        while (!pile.empty()) {
            auto &[s, k] = pile.back();
            if (k == debut[s + 1]) {
                pile.pop_back();
                continue;
            }
            const uint32_t f = fils[k++];
            if (vu[f - base]) continue;
            vu[f - base] = true;
            ordre.append(f);
            pile.emplace_back(f - base, debut[f - base]);
        }
    };
    for (uint32_t r : racines) visiter(r);
    for (uint32_t n : t) visiter(n);
    return ordre;
}

TChampCalculeXi::TTampon::TTampon(TCustomXi &ATable)
    : FTable(ATable), FRecord(ATable.AllouerEnregistrement()) {}

TChampCalculeXi::TTampon::~TTampon() { FTable.LibererEnregistrement(FRecord); }

bool TChampCalculeXi::TTampon::Ecrire(uint32_t ANumero, int32_t AOffset, const void *AValeur,
                                      int32_t ATaille) {
    // A copy, never the row itself: the journal keeps the row's before-image.
    FTable.Description()->Copier(FRecord, FTable.Contenu(ANumero));
    std::memcpy(static_cast<uint8_t *>(FRecord) + AOffset, AValeur, size_t(ATaille));
    return FTable.ModifierArticle(ANumero, FRecord);
}

namespace {

// The unique keys of a table that may refuse a write of the field at an offset (those on
// the field, and those built from a comparison, whose fields are unknown), suspended for
// the object's life.
class TSuspensionClesUniques {
public:
    TSuspensionClesUniques(const TCustomXi &ATable, int32_t AOffset) {
        for (TAccrocheXi *h : ATable.Accroches()) {
            auto *ix = dynamic_cast<TIndexComparaison_ *>(h);
            if (!ix || !ix->AdmetLignesUniques()) continue;
            const QList<TypeComparateur> &champs = ix->Comparateur().Comparateurs();
            if (!champs.isEmpty() &&
                std::none_of(champs.begin(), champs.end(),
                             [AOffset](const TypeComparateur &c) { return c.FOffset == AOffset; }))
                continue;
            ix->SuspendreCleUnique();
            FIndex.push_back(ix);
        }
    }
    TSuspensionClesUniques(const TSuspensionClesUniques &) = delete;
    TSuspensionClesUniques &operator=(const TSuspensionClesUniques &) = delete;
    // After a failure: the keys refuse duplicates again, whatever the rows hold.
    ~TSuspensionClesUniques() {
        for (TIndexComparaison_ *ix : FIndex) {
            try {
                ix->RetablirCleUnique();
            } catch (...) {}
        }
    }
    // Raises EExceptionDetectionDoublon when rows share a key; every key is re-established.
    void Retablir() {
        std::exception_ptr erreur;
        for (TIndexComparaison_ *ix : std::exchange(FIndex, {})) {
            try {
                ix->RetablirCleUnique();
            } catch (...) {
                if (!erreur) erreur = std::current_exception();
            }
        }
        if (erreur) std::rethrow_exception(erreur);
    }

private:
    std::vector<TIndexComparaison_ *> FIndex;
};

class TChampTri : public TChampCalculeXi, public IChampTri {
    TAV_INTERFACES(TChampTri, TChampCalculeXi, IChampTri)

public:
    TChampTri(TCustomXi &ATable, int32_t AOffset, int32_t AOffsetParent,
              TComparaisonEnregistrements AComparaison)
        : TChampCalculeXi(ATable, AOffset, AOffsetParent), FComparaison(std::move(AComparaison)) {}

    void Calculer() override {
        TCustomXi *t = Table();
        if (!t || t->NombreArticles() < 2 || DejaEnOrdre()) return;
        const TCardinalDynArray ordre = OrdreArborescent([this](std::span<uint32_t> AFreres) {
            TMergeSort<uint32_t>::SortRange(
                AFreres, 0, int32_t(AFreres.size()), [this](uint32_t a, uint32_t b) {
                    return FComparaison(Table()->Contenu(a), Table()->Contenu(b));
                });
        });
        TTampon tampon(*t);
        TSuspensionClesUniques suspension(*t, Offset());
        bool refus = false;
        for (qsizetype i = 0; i < ordre.size(); ++i) {
            const int32_t position = int32_t(i + 1);
            if (Position(ordre[i]) != position &&
                !tampon.Ecrire(ordre[i], Offset(), &position, sizeof position))
                refus = true;
        }
        suspension.Retablir();
        if (refus) throw EExceptionModificationImpossible(t->NomClasse());
    }

private:
    int32_t Position(uint32_t ANumero) const {
        int32_t v = 0;
        std::memcpy(&v, static_cast<const uint8_t *>(Table()->Contenu(ANumero)) + Offset(),
                    sizeof v);
        return v;
    }

    // The positions are 1..count, and the rows taken in that order form the order: each
    // row comes after its parent and that parent's earlier children, after the sibling
    // before it. O(count) comparisons, no sort; the buffers are kept between calls.
    bool DejaEnOrdre() const {
        const TCustomXi &t = *Table();
        const int32_t nombre = t.NombreArticles();
        // Row addresses are stable, so the comparisons take them from here, not the table.
        FParPosition.assign(size_t(nombre), TLigne{});
        for (uint32_t n : t) {
            const auto *c = static_cast<const uint8_t *>(t.Contenu(n));
            int32_t p = 0;
            std::memcpy(&p, c + Offset(), sizeof p);
            if (p < 1 || p > nombre || FParPosition[size_t(p - 1)].Numero) return false;
            FParPosition[size_t(p - 1)] = TLigne{n, c};
        }
        const auto precede = [this](const TLigne &A, const TLigne &B) {
            const int32_t c = FComparaison(A.Contenu, B.Contenu);
            return c < 0 || (c == 0 && A.Numero < B.Numero);
        };
        if (!AvecParente()) {
            for (size_t i = 1; i < FParPosition.size(); ++i)
                if (!precede(FParPosition[i - 1], FParPosition[i])) return false;
            return true;
        }
        // The ancestors of the current row, each with its last child met so far.
        FAncetres.clear();
        const TLigne *derniereRacine = nullptr;
        for (const TLigne &l : FParPosition) {
            uint32_t parent = 0;
            std::memcpy(&parent, l.Contenu + OffsetParent(), sizeof parent);
            if (parent == l.Numero) parent = 0;
            const TLigne **precedent = &derniereRacine;
            if (parent != 0) {
                // An ancestor on the stack is live: the table is asked only otherwise.
                while (!FAncetres.empty() && FAncetres.back().Ligne->Numero != parent)
                    FAncetres.pop_back();
                if (FAncetres.empty()) {
                    if (t.Existe(parent)) return false;
                    parent = 0;
                } else {
                    precedent = &FAncetres.back().DernierFils;
                }
            }
            if (parent == 0) FAncetres.clear();
            if (*precedent && !precede(**precedent, l)) return false;
            *precedent = &l;
            FAncetres.push_back(TAncetre{&l, nullptr});
        }
        return true;
    }

    struct TLigne {
        uint32_t Numero = 0;
        const uint8_t *Contenu = nullptr;
    };
    struct TAncetre {
        const TLigne *Ligne;
        const TLigne *DernierFils;
    };
    mutable std::vector<TLigne> FParPosition;
    mutable std::vector<TAncetre> FAncetres;
    TComparaisonEnregistrements FComparaison;
};

} // namespace

TPtr<IChampTri> CreerChampTri(TCustomXi &ATable, const TInfoChamp *AChamp,
                              TComparaisonEnregistrements AComparaison) {
    VerifierChampDeclare(AChamp, AChamp ? AChamp->Nom : QString(), TypeChampDeclare::cdEntier);
    return TChampCalculeXi::Confier<IChampTri>(
        Creer<TChampTri>(ATable, AChamp->FOffset, -1, std::move(AComparaison)));
}

TPtr<IChampTri> CreerChampTri(TCustomXi &ATable, const QString &AChamp,
                              TComparaisonEnregistrements AComparaison) {
    return CreerChampTri(ATable, ChampDeclare(ATable, AChamp, TypeChampDeclare::cdEntier),
                         std::move(AComparaison));
}

TPtr<IChampTri> CreerChampTriAvecParente(TCustomXi &ATable, const QString &AChampTri,
                                         const QString &AChampParent,
                                         TComparaisonEnregistrements AComparaison) {
    const TInfoChamp *tri = ChampDeclare(ATable, AChampTri, TypeChampDeclare::cdEntier);
    const TInfoChamp *parent = ChampDeclare(ATable, AChampParent, TypeChampDeclare::cdEntier);
    return TChampCalculeXi::Confier<IChampTri>(
        Creer<TChampTri>(ATable, tri->FOffset, parent->FOffset, std::move(AComparaison)));
}
