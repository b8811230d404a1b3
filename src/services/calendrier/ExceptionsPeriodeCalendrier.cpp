/*
 * Fills the refusals that name rows and carries them through a formatter. The writer sends the
 * base part, the table, a count and then one identifier for each row, and the reader has to take
 * them back in that order. The table comes before the rows because each identifier is turned into
 * a row number through it. Both factories set the table and the rows together, as a row number
 * alone does not say which table it belongs to.
 */
#include "services/calendrier/ExceptionsPeriodeCalendrier.h"

#include "services/socle/ContexteService.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/Cours.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceVuz_PeriodeCalendrier, RS_PeriodeCloturee,
              "La periode calendrier est cloturee : ")

void EExceptionPeriodeAvecArticles::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    EcrireTableCS(AFormateur, FTable);
    AFormateur->WriteLongInt(int32_t(FNumeros.size()));
    for (const uint32_t n : FNumeros) AFormateur->WriteCardinal(IdentDeNumeroCS(FTable, n));
}

void EExceptionPeriodeAvecArticles::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FTable = LireTableCS(AFormateur);
    const int32_t n = LireNombreBorne(AFormateur, 4);
    // Emptied first, so that an object already in use ends with the rows just read and no others.
    FNumeros.clear();
    for (int32_t i = 0; i < n; ++i)
        FNumeros.append(NumeroDeIdentCS(FTable, AFormateur->ReadCardinal()));
}

EExceptionPeriodeCalendrierCloturee
EExceptionPeriodeCalendrierCloturee::CreateNumPeriode(const TBaseViVur &ABase, uint32_t APeriode) {
    // The number is frozen in the text: period 7 gives a message ending in 7. The row in FNumeros
    // is converted on the way, so Periode() may return another number on the reading side.
    EExceptionPeriodeCalendrierCloturee e(
        ChargerChaineRessourceTraduite(ServiceVuz_PeriodeCalendrier_RS_PeriodeCloturee) +
        QString::number(APeriode));
    e.FTable = ABase.XiPeriodeCalendrier;
    e.FNumeros = {APeriode};
    return e;
}

ESuppPeriodeCoursEnSuperposition
ESuppPeriodeCoursEnSuperposition::CreateAvecCours(const TBaseViVur &ABase, const QString &AMessage,
                                                  const QList<uint32_t> &ACours) {
    ESuppPeriodeCoursEnSuperposition e(AMessage);
    e.FTable = ABase.XiCours;
    e.FNumeros = ACours;
    return e;
}

void DeclarerRefusPeriodesCalendrier() {
    EExceptionMauvaisParametrePeriodeCalendrier::DeclarerMetaInfoClasse();
    EExceptionCoursPasConstantSurLeDomaine::DeclarerMetaInfoClasse();
    EExceptionPeriodeAvecArticles::DeclarerMetaInfoClasse();
    EExceptionPeriodeCalendrierCloturee::DeclarerMetaInfoClasse();
    ESuppPeriodeCoursEnSuperposition::DeclarerMetaInfoClasse();
}
