#include "school/familles/Famille.h"

#include "school/eleves/ModificationSiecle.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiFamille_Base::TXiFamille_Base() : TXiClientServeur(u"TXiFamille"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
}

uint32_t TXiFamille::NumeroFamilleDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeFamille::Nom, ANom);
}

TypeGenresFamille TXiFamille::GenresDeFamille(uint32_t AFamille) const {
    if (const TypeFamille *f = Get(AFamille)) return f->GenresFamille;
    return TypeGenresFamille{FAM_Aucun};
}

bool TXiFamille::EstFamilleDeGenre(uint32_t AFamille, TypeGenreFamille AGenre) const {
    const TypeFamille *f = Get(AFamille);
    return f && f->GenresFamille.Contient(AGenre);
}

bool TXiFamille::EstFamilleDeNomEtDeGenre(const QString &ANom, TypeGenreFamille AGenre,
                                          uint32_t &AFamille) const {
    AFamille = NumeroFamilleDeNom(ANom);
    return EstFamilleDeGenre(AFamille, AGenre);
}

TCardinalDynArray TXiFamille::FamillesDeGenre(TypeGenreFamille AGenre) const {
    TCardinalDynArray r;
    for (const uint32_t n : FIndexNom->Numeros())
        if (GetExistant(n).GenresFamille.Contient(AGenre)) r.push_back(n);
    return r;
}

int32_t TXiFamille::NombreFamillesDeGenre(TypeGenreFamille AGenre) const {
    return int32_t(FamillesDeGenre(AGenre).size());
}

uint32_t TXiFamille::FamilleDeRang(int32_t ARang, TypeGenreFamille AGenre) const {
    if (ARang < 1) return 0;
    const TCardinalDynArray familles = FamillesDeGenre(AGenre);
    if (ARang > familles.size()) return 0;
    const uint32_t n = familles[ARang - 1];
    return GetExistant(n).Nom.isEmpty() ? 0 : n;
}

uint32_t TXiFamille::NumeroFamilleImportSiecle() const {
    return NumeroFamilleDeNom(LibelleFamilleImportSIECLE());
}
