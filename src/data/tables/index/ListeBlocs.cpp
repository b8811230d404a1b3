/*
 * Keeps an ordered sequence of article numbers in small blocks, so that editing it or asking for a
 * rank touches little memory. A number leads to a block id, the id to the block's position, and
 * the tree turns positions into ranks and back. Ids stay fixed when blocks shift, so only the
 * table from id to position is rewritten then. Each edit must leave no empty block and must bring
 * last entries, positions and tree back into step before the next read. Edits also drop the cached
 * block that reads leave behind.
 */
#include "data/tables/index/ListeBlocs.h"

void TListeBlocs::Placer(uint32_t ANumero, uint32_t AId) {
    // The table grows by half its size beyond what is needed, so ascending numbers do not resize
    // it each time.
    const size_t e = Emplacement(ANumero);
    if (e >= FPlaces.size()) FPlaces.resize(e + 1 + FPlaces.size() / 2, 0);
    // Stored plus one, since id 0 is a real block and 0 has to mean not held.
    FPlaces[e] = AId + 1;
}

uint32_t TListeBlocs::Chercher(size_t ARang) const {
    // The last block whose first entry's rank is at most ARang: blocks are never empty.
    size_t bloc = 0;
    size_t reste = ARang;
    size_t pas = 1;
    while (pas * 2 <= FBlocs.size()) pas *= 2;
    // Goes down the tree by halving steps, taking a node when its whole sum fits in what remains.
    // With block sizes 3, 4, 2 the nodes are 3, 7, 2: rank 7 takes node 2 (7), leaves node 3 (2 >
    // 0), and ends at position 2, offset 0. A rank equal to the total would run past the last
    // block.
    for (; pas > 0; pas /= 2)
        if (bloc + pas <= FBlocs.size() && FArbre[bloc + pas] <= reste) {
            bloc += pas;
            reste -= FArbre[bloc];
        }
    FCacheBloc = bloc;
    FCacheDebut = ARang - reste;
    return FBlocs[bloc].Numeros[reste];
}

void TListeBlocs::Ajouter(size_t ABloc, int32_t ADelta) {
    // Adding the lowest set bit of i leads to the next node whose sum covers this block.
    for (size_t i = ABloc + 1; i < FArbre.size(); i += i & (~i + 1))
        FArbre[i] = uint32_t(int64_t(FArbre[i]) + ADelta);
}

TListeBlocs::TBloc TListeBlocs::NouveauBloc() {
    TBloc b;
    // One more than KMax, because an insertion overfills a block before splitting it.
    b.Numeros.reserve(KMax + 1);
    if (FIdsLibres.empty()) {
        b.Id = uint32_t(FPositions.size());
        // A placeholder: the real position is written once the block stands in FBlocs.
        FPositions.push_back(0);
    } else {
        b.Id = FIdsLibres.back();
        FIdsLibres.pop_back();
    }
    return b;
}

void TListeBlocs::Reorganiser() {
    FArbre.assign(FBlocs.size() + 1, 0);
    FDerniers.resize(FBlocs.size());
    if (FAvecCles) FDernieresCles.resize(FBlocs.size());
    // Each node is complete when reached, as its children have lower indexes, so passing its sum
    // to its parent builds the tree in one pass. Reading the last entries requires every block to
    // hold at least one.
    for (size_t i = 1; i <= FBlocs.size(); ++i) {
        FPositions[FBlocs[i - 1].Id] = uint32_t(i - 1);
        FDerniers[i - 1] = FBlocs[i - 1].Numeros.back();
        if (FAvecCles) FDernieresCles[i - 1] = FBlocs[i - 1].Cles.back();
        FArbre[i] += uint32_t(FBlocs[i - 1].Numeros.size());
        const size_t parent = i + (i & (~i + 1));
        if (parent <= FBlocs.size()) FArbre[parent] += FArbre[i];
    }
    FCacheBloc = npos;
}

void TListeBlocs::AjouterDernierBloc() {
    const size_t i = FBlocs.size();
    const TBloc &b = FBlocs.back();
    FPositions[b.Id] = uint32_t(i - 1);
    FDerniers.push_back(b.Numeros.back());
    if (FAvecCles) FDernieresCles.push_back(b.Cles.back());
    // Node i of the tree sums the blocks i - lowbit(i) + 1 .. i (from 1).
    if (FArbre.empty()) FArbre.push_back(0);
    // For i = 6 the lowest bit is 2, so the node covers blocks 5 and 6: Prefixe(5) - Prefixe(4)
    // plus the new size. Earlier nodes cover only earlier blocks and stay as they are.
    FArbre.push_back(uint32_t(Prefixe(i - 1) - Prefixe(i - (i & (~i + 1))) + b.Numeros.size()));
}

void TListeBlocs::Inserer(size_t ARang, uint32_t ANumero, TCle ACle) {
    FCacheBloc = npos;
    ++FTaille;
    // FTaille already counts the new entry, so FTaille - 1 is the rank just past the old end.
    if (FBlocs.empty() || (ARang == FTaille - 1 && FBlocs.back().Numeros.size() >= KMax)) {
        // The first entry, or one past a full last block: a new last block, so that rows
        // coming in key order fill their blocks and reorganise nothing.
        TBloc b = NouveauBloc();
        b.Numeros.push_back(ANumero);
        if (FAvecCles) b.Cles.push_back(ACle);
        Placer(ANumero, b.Id);
        FBlocs.push_back(std::move(b));
        AjouterDernierBloc();
        return;
    }
    // Appending goes straight to the last block, since Chercher cannot take a rank equal to the
    // old size.
    size_t bloc = FBlocs.size() - 1;
    size_t i = FBlocs[bloc].Numeros.size();
    if (ARang < FTaille - 1) {
        Chercher(ARang);
        bloc = FCacheBloc;
        i = ARang - FCacheDebut;
        FCacheBloc = npos;
    }
    std::vector<uint32_t> &numeros = FBlocs[bloc].Numeros;
    std::vector<TCle> &cles = FBlocs[bloc].Cles;
    numeros.insert(numeros.begin() + std::ptrdiff_t(i), ANumero);
    if (FAvecCles) cles.insert(cles.begin() + std::ptrdiff_t(i), ACle);
    Placer(ANumero, FBlocs[bloc].Id);
    if (numeros.size() <= KMax) {
        FDerniers[bloc] = numeros.back();
        if (FAvecCles) FDernieresCles[bloc] = cles.back();
        Ajouter(bloc, 1);
        return;
    }
    // At 129 entries, 64 stay and 65 move to the new block. The references to the old block hold
    // until the insertion into FBlocs, which may move the blocks.
    TBloc suite = NouveauBloc();
    const size_t moitie = numeros.size() / 2;
    suite.Numeros.assign(numeros.begin() + std::ptrdiff_t(moitie), numeros.end());
    numeros.resize(moitie);
    if (FAvecCles) {
        suite.Cles.assign(cles.begin() + std::ptrdiff_t(moitie), cles.end());
        cles.resize(moitie);
    }
    // Only the moved numbers change block id; those that stay keep theirs.
    for (uint32_t n : suite.Numeros) Placer(n, suite.Id);
    FBlocs.insert(FBlocs.begin() + std::ptrdiff_t(bloc + 1), std::move(suite));
    Reorganiser();
}

size_t TListeBlocs::RangDe(uint32_t ANumero) const {
    const uint32_t id = IdDe(ANumero);
    if (id == 0) return npos;
    const size_t bloc = FPositions[id - 1];
    const std::vector<uint32_t> &numeros = FBlocs[bloc].Numeros;
    // The entries in earlier blocks, plus the offset found by scanning this one for the number
    // itself.
    return Prefixe(bloc) +
           size_t(std::find(numeros.begin(), numeros.end(), ANumero) - numeros.begin());
}

void TListeBlocs::Retirer(uint32_t ANumero) {
    const uint32_t id = IdDe(ANumero);
    if (id == 0) return;
    FCacheBloc = npos;
    --FTaille;
    FPlaces[Emplacement(ANumero)] = 0;
    const size_t bloc = FPositions[id - 1];
    std::vector<uint32_t> &numeros = FBlocs[bloc].Numeros;
    std::vector<TCle> &cles = FBlocs[bloc].Cles;
    const auto ou = std::find(numeros.begin(), numeros.end(), ANumero) - numeros.begin();
    numeros.erase(numeros.begin() + ou);
    if (FAvecCles) cles.erase(cles.begin() + ou);
    // At 32 entries or more the block stays, so only its last entry and the tree need updating.
    if (numeros.size() >= KMax / 4) {
        FDerniers[bloc] = numeros.back();
        if (FAvecCles) FDernieresCles[bloc] = cles.back();
        Ajouter(bloc, -1);
        return;
    }
    // A small block joins the smaller of its neighbours when both fit in one; an empty
    // one goes.
    size_t gauche = bloc;
    // The first block can only look right and the last only left; on equal sizes the left one is
    // chosen.
    if (bloc > 0 && (bloc + 1 == FBlocs.size() ||
                     FBlocs[bloc - 1].Numeros.size() <= FBlocs[bloc + 1].Numeros.size()))
        gauche = bloc - 1;
    const size_t droite = gauche + 1;
    if (numeros.empty()) {
        // The id is given back before the erase, while the block can still be read.
        FIdsLibres.push_back(FBlocs[bloc].Id);
        FBlocs.erase(FBlocs.begin() + std::ptrdiff_t(bloc));
    } else if (droite < FBlocs.size() &&
               FBlocs[gauche].Numeros.size() + FBlocs[droite].Numeros.size() <= KMax) {
        TBloc &g = FBlocs[gauche];
        // The right block's entries take the left block's id before that right block goes. For
        // example 31 and 97 entries make 128 and merge, while 31 and 98 stay apart.
        for (uint32_t n : FBlocs[droite].Numeros) Placer(n, g.Id);
        g.Numeros.insert(g.Numeros.end(), FBlocs[droite].Numeros.begin(),
                         FBlocs[droite].Numeros.end());
        g.Cles.insert(g.Cles.end(), FBlocs[droite].Cles.begin(), FBlocs[droite].Cles.end());
        FIdsLibres.push_back(FBlocs[droite].Id);
        FBlocs.erase(FBlocs.begin() + std::ptrdiff_t(droite));
    } else {
        // No merge is possible, so the small block remains, as when it is the only one.
        FDerniers[bloc] = numeros.back();
        if (FAvecCles) FDernieresCles[bloc] = cles.back();
        Ajouter(bloc, -1);
        return;
    }
    Reorganiser();
}

void TListeBlocs::Vider() {
    FTaille = 0;
    FBlocs.clear();
    FDerniers.clear();
    FDernieresCles.clear();
    FPlaces.clear();
    // Cleared along with the free ids, so that ids start again from 0.
    FPositions.clear();
    FIdsLibres.clear();
    FArbre.clear();
    FCacheBloc = npos;
}

void TListeBlocs::Remplir(const std::vector<uint32_t> &ANumeros, const std::vector<TCle> &ACles) {
    Vider();
    // Half-full blocks leave room for the insertions that follow.
    for (size_t debut = 0; debut < ANumeros.size(); debut += KMax / 2) {
        TBloc b = NouveauBloc();
        // Blocks take 64 entries and the last one the rest: 150 numbers give 64, 64 and 22.
        const size_t fin = std::min(ANumeros.size(), debut + KMax / 2);
        b.Numeros.assign(ANumeros.begin() + std::ptrdiff_t(debut),
                         ANumeros.begin() + std::ptrdiff_t(fin));
        if (FAvecCles)
            b.Cles.assign(ACles.begin() + std::ptrdiff_t(debut),
                          ACles.begin() + std::ptrdiff_t(fin));
        for (uint32_t n : b.Numeros) Placer(n, b.Id);
        FBlocs.push_back(std::move(b));
    }
    FTaille = ANumeros.size();
    // Positions, last entries and tree are built once here for all the blocks; an empty input
    // leaves a tree with only its unused node 0.
    Reorganiser();
}

void TListeBlocs::Copier(std::vector<uint32_t> &ADestination) const {
    ADestination.reserve(ADestination.size() + FTaille);
    for (const TBloc &b : FBlocs)
        ADestination.insert(ADestination.end(), b.Numeros.begin(), b.Numeros.end());
}

void TListeBlocs::Copier(std::vector<uint32_t> &ADestination, std::vector<TCle> &ACles) const {
    Copier(ADestination);
    ACles.reserve(ACles.size() + FTaille);
    // Same block order as the numbers, so the appended keys match them one for one; a list without
    // keys appends none.
    for (const TBloc &b : FBlocs) ACles.insert(ACles.end(), b.Cles.begin(), b.Cles.end());
}
