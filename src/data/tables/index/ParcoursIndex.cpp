#include "data/tables/index/ParcoursIndex.h"

void TParcoursIndex::Init(const TIndexComparaison_ &AIndex) {
    // Field by field: assigning a fresh walk cleared a whole temporary first, a cost every
    // key search paid.
    Index = &AIndex;
    Table = &AIndex.Table();
    Rang = 0;
    Numero = 0;
    Article = nullptr;
    FCourant.reset();
    FSuite = nullptr;
    FFinSuite = nullptr;
    FGeneration = 0;
    AIndex.Retrier();
    FVersion = AIndex.Version();
    FNombre = AIndex.Nombre();
}

void TParcoursIndex::Init(const TIndexCreation &AIndex) {
    *this = TParcoursIndex();
    Table = &AIndex.Table();
    FCourant = Table->begin();
}

bool TParcoursIndex::InitSurCle(const TIndexComparaison_ &AIndex, const void *ACle,
                                int32_t ANombre) {
    Init(AIndex);
    bool egal = false;
    Rang = AIndex.RangDePremierNonInferieur(ACle, ANombre, &egal) - 1;
    return egal;
}

int32_t TParcoursIndex::RangDeReprise() const {
    if (Index->NumeroDeRang(Rang) == Numero) return Rang;
    const TArticleXi_ *a = Table->GetArticle(Numero);
    const int32_t r = a && a->Generation == FGeneration ? Index->RangDeNumero(Numero) : 0;
    // Out of the index: the row after it has taken its rank.
    if (r == 0) return Rang - 1;
    // Rows created or deleted before it moved it: on after it, where it now stands. Moved by
    // a change of its own: on from the rank it held, since going after it would meet again
    // the rows it passed, and a walk that moves the rows it visits would never end.
    return Index->Nombre() != FNombre ? r : Rang;
}

bool TParcoursIndex::SuivantParRang() {
    if (Index) {
        // O(1) while the index has not changed since the last step.
        if (Numero != 0 && Index->Version() != FVersion) Rang = RangDeReprise();
        ++Rang;
        Numero = Index->NumeroDeRang(Rang);
        // The count cannot have changed while the version did not.
        if (Index->Version() != FVersion) {
            FVersion = Index->Version();
            FNombre = Index->Nombre();
        }
    } else {
        ++Rang;
        Numero = 0;
        if (FCourant) {
            // The first row is sought at the first step: the table may have changed since Init.
            if (Rang == 1)
                *FCourant = Table->begin();
            else if (!(*FCourant == Table->end()))
                ++*FCourant;
            if (!(*FCourant == Table->end())) Numero = **FCourant;
        }
    }
    Article = Numero ? Table->GetArticle(Numero) : nullptr;
    FSuite = FFinSuite = nullptr;
    if (!Article) {
        Numero = 0;
        if (Index) Rang = Index->Nombre() + 1;
        return false;
    }
    FGeneration = Article->Generation;
    if (Index) {
        const std::span<const uint32_t> suite = Index->EntreesDepuis(Rang + 1);
        FSuite = suite.data();
        FFinSuite = suite.data() + suite.size();
    }
    return true;
}

bool TParcoursIndex::LireSuivant(void *ARecord) {
    if (!Suivant()) return false;
    Table->Description()->Copier(ARecord, Table->ContenuDe(Article));
    return true;
}
