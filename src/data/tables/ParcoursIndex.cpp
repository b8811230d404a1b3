/*
 * Steps through a table's rows in the order of a sorted index or by ascending number: an Init call
 * picks the source and stays before the first row, then each Suivant or LireSuivant advances.
 */
#include "data/tables/ParcoursIndex.h"

void TParcoursIndex::Init(const TIndexComparaison_ &AIndex) {
    *this = TParcoursIndex();
    Index = &AIndex;
    Table = &AIndex.Table();
    AIndex.Retrier();
}

void TParcoursIndex::Init(const TIndexCreation &AIndex) {
    *this = TParcoursIndex();
    Table = &AIndex.Table();
    FCourant = Table->begin();
}

bool TParcoursIndex::InitSurCle(const TIndexComparaison_ &AIndex, const void *ACle, int32_t ANombre) {
    Init(AIndex);
    bool egal = false;
    // One rank short, since Suivant increments first: a match at rank 4 stores 3. Without a match,
    // the first step gives the next higher key.
    Rang = AIndex.RangDePremierNonInferieur(ACle, ANombre, &egal) - 1;
    return egal;
}

bool TParcoursIndex::Suivant() {
    ++Rang;
    if (Index) {
        Numero = Index->NumeroDeRang(Rang);
    } else if (FCourant) {
        // The first row is sought at the first step: the table may have changed since Init.
        if (Rang == 1)
            *FCourant = Table->begin();
        else if (!(*FCourant == Table->end()))
            ++*FCourant;
        Numero = *FCourant == Table->end() ? 0 : **FCourant;
    } else {
        Numero = 0;
    }
    Article = Numero ? Table->GetArticle(Numero) : nullptr;
    if (!Article) {
        Numero = 0;
        // Keeps the rank just past the last entry.
        if (Index) Rang = Index->Nombre() + 1;
        return false;
    }
    return true;
}

bool TParcoursIndex::LireSuivant(void *ARecord) {
    if (!Suivant()) return false;
    Table->Description()->Copier(ARecord, Table->ContenuDe(Article));
    return true;
}
