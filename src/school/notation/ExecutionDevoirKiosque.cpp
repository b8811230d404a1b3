/*
 * Names the table of kiosk homework runs and reads a run's publication dates. Both readers pass
 * the looked-up record through ChampOu, which covers a run that does not exist.
 */
#include "school/notation/ExecutionDevoirKiosque.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiExecutionDevoirKiosque_Base::TXiExecutionDevoirKiosque_Base()
    : TXiClientServeur(u"TXiExecutionDevoirKiosque"_s) {}

TDateTime TXiExecutionDevoirKiosque::DateDebutPublicationDeNumero(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeExecutionDevoirKiosque::DateDebutPublication);
}

TDateTime TXiExecutionDevoirKiosque::DateFinPublicationDeNumero(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeExecutionDevoirKiosque::DateFinPublication);
}
