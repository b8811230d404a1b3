/*
 * Finds calendars by rank, by number or by model. Rank order comes straight from FIndexRang, and
 * the field getters go through Get and fall back to a default when the calendar is missing.
 */
#include "school/classes/Calendrier.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiCalendrier_Base::TXiCalendrier_Base() : TXiClientServeur(u"TXiCalendrier"_s) {
    // Bars a second row for each fixed model. Searches by model use FIndexModeleLibelle instead,
    // which also holds the custom calendars that this index leaves out.
    FIndexModele = CreerIndexAvecMode(AdapterModeIndex<TypeCalendrier>(&ModeIndexModele),
                                      {u"ModeleCalendrier"_s});
    FIndexModeleLibelle = CreerIndex(false, {u"ModeleCalendrier"_s, u"Libelle"_s});
    FIndexRang = CreerIndex(true, {u"Rang"_s});
}

TypeModeIndexation TXiCalendrier_Base::ModeIndexModele(const TypeCalendrier &ARecord) {
    switch (ARecord.ModeleCalendrier) {
    case Trimestriel:
    case Semestriel:
    case Hebdomadaire:
    case PourTestAuto: return TypeModeIndexation::modeUnique;
    default: return TypeModeIndexation::modeNonIndexe;
    }
}

uint32_t TXiCalendrier::PremierCalendrierAutreQue(uint32_t ANumero) const {
    // An ANumero that is not in the table excludes nothing, so the first calendar is returned.
    for (const uint32_t n : FIndexRang->Numeros())
        if (n != ANumero) return n;
    return 0;
}

uint32_t TXiCalendrier::NumeroParRang(int32_t APosition) const {
    return FIndexRang->NumeroDeRang(APosition);
}

uint32_t TXiCalendrier::NumeroAvecRang(uint32_t ARang) const {
    return NumeroDeChamp(*FIndexRang, &TypeCalendrier::Rang, ARang);
}

uint32_t TXiCalendrier::GetRang(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCalendrier::Rang);
}

QString TXiCalendrier::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCalendrier::Libelle);
}

QString TXiCalendrier::LibellesCalendriers(const TCardinalDynArray &ANumeros) const {
    QString r;
    for (const uint32_t n : ANumeros) {
        if (!r.isEmpty()) r += u", "_s;
        r += GetLibelle(n);
    }
    return r;
}

bool TXiCalendrier::EstPersonnalise(uint32_t ANumero) const {
    const TypeCalendrier *r = Get(ANumero);
    return r && r->ModeleCalendrier == Personnalise;
}

TypeModeleCalendrier TXiCalendrier::ModeleDuRang(int32_t APosition) const {
    return ChampOu(Get(NumeroParRang(APosition)), &TypeCalendrier::ModeleCalendrier, Trimestriel);
}

TCardinalDynArray TXiCalendrier::NumerosDuModele(TypeModeleCalendrier AModele) const {
    return NumerosDeChamp(*FIndexModeleLibelle, &TypeCalendrier::ModeleCalendrier, AModele, 1);
}

uint32_t TXiCalendrier::NumeroDuModele(TypeModeleCalendrier AModele) const {
    const TCardinalDynArray n = NumerosDuModele(AModele);
    // Custom calendars aren't limited to one row, so with two of them the answer for Personnalise
    // is 0, the same as with none.
    return n.size() == 1 ? n[0] : 0;
}

bool TXiCalendrier::ExisteModele(TypeModeleCalendrier AModele) const {
    // Unlike in NumeroDuModele, one match is enough, so two custom calendars give true here.
    return NumeroDeChamp(*FIndexModeleLibelle, &TypeCalendrier::ModeleCalendrier, AModele, 1) != 0;
}
