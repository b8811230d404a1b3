/*
 * Ties the two pupils of a pair to their stored identifiers and creates the table of pairs. Both
 * references look in the same pupil table, so crossing IdentEleve1 and IdentEleve2 would compile
 * and silently swap the pupils.
 */
#include "stored/previsionnel/NetCoupleCompatibiliteEleve.h"

#include "school/classes/Eleve.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeCoupleCompatibiliteEleve, TypeNetCoupleCompatibiliteEleve>
    TDescriptionNetCoupleCompatibiliteEleve::References[2] = {
        {&TypeCoupleCompatibiliteEleve::NumeroEleve1, &TypeNetCoupleCompatibiliteEleve::IdentEleve1,
         TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeCoupleCompatibiliteEleve::NumeroEleve2, &TypeNetCoupleCompatibiliteEleve::IdentEleve2,
         TableVuz<&TBaseViVur::XiEleve>, true}};

TNetXi *TInstanciateurCoupleCompatibiliteEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    // The empty braces stand where other tables give a minimum version.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetCoupleCompatibiliteEleve>(), TXiCoupleCompatibiliteEleve::ClassType(),
        QStringLiteral("COUPLECOMPATIBILITEELEVE"), {}, ATaille, AOption, false);
}
