#include "school/enseignements/CorrespondanceLivretScolaire.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeCorrespondance = TypeCorrespondanceLivretScolaire;

namespace {
TypeCorrespondance Cle(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, uint32_t AService,
                       uint32_t AEleve) {
    TypeCorrespondance cle{};
    cle.NumeroMetaMatiere = AMetaMatiere;
    cle.GenreEnseignement = AGenre;
    cle.NumeroService = AService;
    cle.NumeroEleve = AEleve;
    return cle;
}
} // namespace

TXiCorrespondanceLivretScolaire_Base::TXiCorrespondanceLivretScolaire_Base(
    TXiEleve &AEleves, TXiMetaMatiere &AMetaMatieres, TXiService &AServices)
    : TXiClientServeur(u"TXiCorrespondanceLivretScolaire"_s), FEleves(AEleves),
      FMetaMatieres(AMetaMatieres), FServices(AServices) {
    FIndexCle = CreerIndex(true, {u"NumeroMetaMatiere"_s, u"GenreEnseignement"_s,
                                  u"NumeroService"_s, u"NumeroEleve"_s});
    FIndexGenreMetaMatiereEleve =
        CreerIndex(false, {u"GenreEnseignement"_s, u"NumeroMetaMatiere"_s, u"NumeroEleve"_s});
    FIndexServiceEleve = CreerIndex(false, {u"NumeroService"_s, u"NumeroEleve"_s});
    FIndexMetaMatiereEleve = CreerIndex(false, {u"NumeroMetaMatiere"_s, u"NumeroEleve"_s});
    FIndexEleveGenre = CreerIndex(false, {u"NumeroEleve"_s, u"GenreEnseignement"_s});
    Referencements().ProposerIndex(*FIndexServiceEleve);
    Referencements().ProposerIndex(*FIndexMetaMatiereEleve);
    Referencements().ProposerIndex(*FIndexEleveGenre);
}

void TXiCorrespondanceLivretScolaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, false);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, false);
}

uint32_t TXiCorrespondanceLivretScolaire::NumeroCorrespondanceDeCle(uint32_t AMetaMatiere,
                                                                    TypeGenreEnseignement AGenre,
                                                                    uint32_t AService,
                                                                    uint32_t AEleve) const {
    const TypeCorrespondance cle = Cle(AMetaMatiere, AGenre, AService, AEleve);
    return FIndexCle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::CorrespondancesDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveGenre, &TypeCorrespondance::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiCorrespondanceLivretScolaire::CorrespondancesDeMetaMatiere(uint32_t AMetaMatiere) const {
    return NumerosDeChamp(*FIndexMetaMatiereEleve, &TypeCorrespondance::NumeroMetaMatiere,
                          AMetaMatiere, 1);
}

TCardinalDynArray
TXiCorrespondanceLivretScolaire::CorrespondancesDeService(uint32_t AService) const {
    return NumerosDeChamp(*FIndexServiceEleve, &TypeCorrespondance::NumeroService, AService, 1);
}

TCardinalDynArray
TXiCorrespondanceLivretScolaire::CorrespondancesDeServiceEtEleve(uint32_t AService,
                                                                 uint32_t AEleve) const {
    const TypeCorrespondance cle = Cle(0, EnsCommun, AService, AEleve);
    return FIndexServiceEleve->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiCorrespondanceLivretScolaire::CorrespondancesDeGenre(TypeGenreEnseignement AGenre) const {
    return NumerosDeChamp(*FIndexGenreMetaMatiereEleve, &TypeCorrespondance::GenreEnseignement,
                          AGenre, 1);
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::CorrespondancesDeGenreEtMetaMatiere(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre) const {
    const TypeCorrespondance cle = Cle(AMetaMatiere, AGenre, 0, 0);
    return FIndexGenreMetaMatiereEleve->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::CorrespondancesDeEleveGenreEtMetaMatiere(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, uint32_t AEleve) const {
    const TypeCorrespondance cle = Cle(AMetaMatiere, AGenre, 0, AEleve);
    return FIndexGenreMetaMatiereEleve->NumerosDeCle(&cle);
}

TypeEnsembleCardinal TXiCorrespondanceLivretScolaire::ServicesDeEleve(uint32_t AMetaMatiere,
                                                                      TypeGenreEnseignement AGenre,
                                                                      uint32_t AEleve) const {
    TCardinalDynArray r = CorrespondancesDeEleveGenreEtMetaMatiere(AMetaMatiere, AGenre, AEleve);
    for (uint32_t &n : r) n = Get(n)->NumeroService;
    return TypeEnsembleCardinal(std::span<const uint32_t>(r));
}

TypeEnsembleCardinal TXiCorrespondanceLivretScolaire::NumerosCorrespondances(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, const TCardinalDynArray &AServices,
    const TCardinalDynArray &AEleves) const {
    TCardinalDynArray r;
    for (const uint32_t service : AServices)
        for (const uint32_t eleve : AEleves)
            if (const uint32_t n = NumeroCorrespondanceDeCle(AMetaMatiere, AGenre, service, eleve))
                r.append(n);
    return TypeEnsembleCardinal(std::span<const uint32_t>(r));
}

uint32_t TXiCorrespondanceLivretScolaire::GetNumeroMetaMatiere(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCorrespondance::NumeroMetaMatiere);
}

TypeGenreEnseignement
TXiCorrespondanceLivretScolaire::GetGenreEnseignement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCorrespondance::GenreEnseignement);
}

uint32_t TXiCorrespondanceLivretScolaire::GetNumeroService(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCorrespondance::NumeroService);
}

uint32_t TXiCorrespondanceLivretScolaire::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCorrespondance::NumeroEleve);
}
