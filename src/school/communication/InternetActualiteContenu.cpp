#include "school/communication/InternetActualiteContenu.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInternetActualiteContenu_Base::TXiInternetActualiteContenu_Base(
    TXiInternetActualite &AActualites)
    : TXiClientServeur(u"TXiInternetActualiteContenu"_s), FActualites(AActualites) {
    FIndexActualiteRang = CreerIndex(true, {u"NumeroActualite"_s, u"Rang"_s});
    Referencements().ProposerIndex(*FIndexActualiteRang);
}

void TXiInternetActualiteContenu_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroActualite"_s}, &FActualites, false);
}

uint32_t TXiInternetActualiteContenu::NumeroActualite(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInternetActualiteContenu::NumeroActualite);
}

TypeGenreReponseInternetActualite
TXiInternetActualiteContenu::GenreReponse(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInternetActualiteContenu::GenreReponse, SansAR);
}

QString TXiInternetActualiteContenu::Texte(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInternetActualiteContenu::Texte);
}

int32_t TXiInternetActualiteContenu::Rang(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInternetActualiteContenu::Rang);
}

int32_t TXiInternetActualiteContenu::ComparerRangs(uint32_t A, uint32_t B) const {
    const int32_t a = Rang(A), b = Rang(B);
    return a < b ? -1 : a == b ? 0 : 1;
}

TypeListeCardinal TXiInternetActualiteContenu::ContenusDActualite(uint32_t AActualite) const {
    TypeListeCardinal r;
    for (const uint32_t n : NumerosDeChamp(
             *FIndexActualiteRang, &TypeInternetActualiteContenu::NumeroActualite, AActualite, 1))
        r.Add(n);
    return r;
}

TypeListeCardinal TXiInternetActualiteContenu::ContenusDActualiteTries(uint32_t AActualite) const {
    TypeListeCardinal r = ContenusDActualite(AActualite);
    r.SortInPlace([this](const uint32_t &A, const uint32_t &B) { return ComparerRangs(A, B); });
    return r;
}
