/*
 * Keeps the visas that authors put on the entries of a homework book and answers questions about
 * them through two indexes. The constructor creates the indexes and offers them to the reference
 * mechanism, and DeclarerReferencements ties each row to its entry and its author. Searches by
 * entry read the unique index on its first field only, so visas come out by author kind, then
 * author, and the inspector test relies on that order.
 */
#include "school/cahierdetextes/VisaCahierDeTexte.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiVisaCahierDeTexte_Base::TXiVisaCahierDeTexte_Base(TXiCahierDeTexte &ACahiers,
                                                     TXiInspecteurPedagogique &, TXiPersonnel &)
    : TXiClientServeur(u"TXiVisaCahierDeTexte"_s), FCahiers(ACahiers) {
    // The entry comes first in the key, so the same index serves both the exact search on three
    // fields and the search by entry alone.
    FIndexCahierIndividu =
        CreerIndex(true, {u"NumeroCahierDeTexte"_s, u"GenreIndividu"_s, u"NumeroIndividu"_s});
    // Not unique, since one author may mark many entries.
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    Referencements().ProposerIndex(*FIndexCahierIndividu);
    Referencements().ProposerIndex(*FIndexIndividu);
}

void TXiVisaCahierDeTexte_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCahierDeTexte"_s}, &FCahiers, false);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, false,
                            {GIA_Administratif, GIA_Inspecteur, GIA_Personnel});
}

uint32_t TXiVisaCahierDeTexte::NumeroDeVisa(uint32_t AEntree, TypeGenreIndividuAuteur AGenre,
                                            uint32_t AIndividu) const {
    // Only the three fields that the index compares are filled in; the rest stay zero.
    TypeVisaCahierDeTexte cle{};
    cle.NumeroCahierDeTexte = AEntree;
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexCahierIndividu->NumeroDeCle(&cle);
}

TCardinalDynArray TXiVisaCahierDeTexte::NumerosDuCahierDeTexte(uint32_t AEntree) const {
    // The final 1 limits the comparison to the first index field, so that all the authors of the
    // entry match.
    return NumerosDeChamp(*FIndexCahierIndividu, &TypeVisaCahierDeTexte::NumeroCahierDeTexte,
                          AEntree, 1);
}

TCardinalDynArray TXiVisaCahierDeTexte::NumerosDeIndividu(uint32_t AIndividu,
                                                          TypeGenreIndividuAuteur AGenre) const {
    TypeVisaCahierDeTexte cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexIndividu->NumerosDeCle(&cle);
}

bool TXiVisaCahierDeTexte::AUnVisa(uint32_t AEntree) const {
    return NumeroDeChamp(*FIndexCahierIndividu, &TypeVisaCahierDeTexte::NumeroCahierDeTexte,
                         AEntree, 1) != 0;
}

uint32_t TXiVisaCahierDeTexte::PremierVisaHorsInspecteur(uint32_t AEntree) const {
    for (const uint32_t n : NumerosDuCahierDeTexte(AEntree))
        if (Get(n)->GenreIndividu != GIA_Inspecteur) return n;
    return 0;
}

bool TXiVisaCahierDeTexte::VisaHorsInspecteurSurCDTNonRempli(uint32_t AEntree) const {
    // Only the first visa outside the inspectors counts: when two staff members have signed, the
    // second one's flag is not read.
    return GetSurCDTNonRempli(PremierVisaHorsInspecteur(AEntree));
}

bool TXiVisaCahierDeTexte::GetSurCDTNonRempli(uint32_t AVisa) const {
    return ChampOu(Get(AVisa), &TypeVisaCahierDeTexte::SurCDTNonRempli);
}
