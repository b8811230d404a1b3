/*
 * Builds the table of reasons for leaving and guards the Italian nomenclature's rows within it.
 * The base constructor creates the indexes. MotifDeLibelle searches the unique one to turn a label
 * into a row number, and EstSupprimable goes the other way, reading a row's label and looking for
 * it among the fixed texts. Protection therefore follows the label, not the row number or
 * CodeSconet.
 */
#include "school/eleves/MotifDeSortie.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMotifDeSortie_Base::TXiMotifDeSortie_Base() : TXiClientServeur(u"TXiMotifDeSortie"_s) {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"_s});
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"_s});
    FIndexLibelleLongSansCasse = CreerIndex(false, {u"LibelleLong^"_s});
}

// Built once, on the first call, then shared by reference. The first text has a typographic
// apostrophe and the others a straight one; since labels are compared exactly, evening them out
// would stop existing rows from matching.
const std::array<QString, TXiMotifDeSortie::NombreMotifsItaliens> &
TXiMotifDeSortie::LibellesMotifsItaliens() {
    // Matched against the national files: never translated.
    static const std::array<QString, NombreMotifsItaliens> libelles = {
        u"PASSAGGIO ALL’ISTRUZIONE PARENTALE"_s,
        u"TRASFERIMENTO IN ALTRA SCUOLA ITALIANA, STATALE O PARITARIA"_s,
        u"TRASFERIMENTO IN ALTRA SCUOLA ITALIANA, NON PARITARIA"_s,
        u"TRASFERIMENTO IN SCUOLA ALL'ESTERO"_s,
        u"PASSAGGIO ALL'APPRENDISTATO (PER 15ENNI)"_s,
        u"PASSAGGIO ALL'IEFP"_s,
        u"TRASFERIMENTO NEL CORSO DELL'A.S. PRECEDENTE"_s,
        u"A RISCHIO DI ABBANDONO"_s,
        u"RITIRO ENTRO IL 15/03"_s,
        u"DECESSO"_s,
        u"PASSAGGIO ALL'APPRENDISTATO"_s,
        u"PASSAGGIO ALL'ISTRUZIONE PER ADULTI (CTP)"_s,
        u"ABBANDONO"_s,
        u"ISCRIZIONE NON CONFERMATA"_s,
        u"INTERRUZIONE NEL CORSO DELL'A.S. PRECEDENTE"_s,
        u"QUALIFICATO"_s,
        u"QUALIFICATO IEFP/DIPLOMATO IEFP"_s,
        u"AMMESSO/LICENZIATO/DIPLOMATO"_s,
        u"ISCRIZIONE NON APPROVATA"_s,
    };
    return libelles;
}

bool TXiMotifDeSortie::EstSupprimable(uint32_t ANumero) const {
    // Number 0 stands for no row, so it is refused whatever the country.
    if (ANumero == 0) return false;
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(*this);
    if (!information || information->PaysDistribution() != ITALIE) return true;
    const QString libelle = GetLibelleLong(ANumero);
    for (const QString &l : LibellesMotifsItaliens())
        if (libelle == l) return false;
    return true;
}

uint32_t TXiMotifDeSortie::MotifDeLibelle(const QString &ALibelleLong) const {
    return NumeroDeChamp(*FIndexLibelleLong, &TypeMotifDeSortie::LibelleLong, ALibelleLong);
}

QString TXiMotifDeSortie::GetLibelleLong(uint32_t AMotif) const {
    return ChampOu(Get(AMotif), &TypeMotifDeSortie::LibelleLong);
}

std::array<uint32_t, TXiMotifDeSortie::NombreMotifsItaliens>
TXiMotifDeSortie::MotifsItaliensProteges() const {
    std::array<uint32_t, NombreMotifsItaliens> r{};
    // Position i answers for text i: r[9] is the row labelled DECESSO, or 0. Unlike
    // EstSupprimable, this doesn't look at the country.
    for (int i = 0; i < NombreMotifsItaliens; ++i)
        r[i] = MotifDeLibelle(LibellesMotifsItaliens()[i]);
    return r;
}
