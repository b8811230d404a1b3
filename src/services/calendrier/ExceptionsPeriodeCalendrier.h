#pragma once

#include "core/serialisation/ExceptionSerialisable.h"

#include <QList>
#include <QString>

#include <cstdint>

class TBaseViVur;
class TXiClientServeur_;

// The refusals of the calendar-period operations. The rows they name cross as persistent
// identifiers after the message and are read back as row numbers of the reading context's
// base.

// A wrong number, pair or list handed to a period operation.
TAV_EXCEPTION_SERIALISABLE(EExceptionMauvaisParametrePeriodeCalendrier, EExceptionSerialisable)
// A course is not constant over the weeks of periods being united.
TAV_EXCEPTION_SERIALISABLE(EExceptionCoursPasConstantSurLeDomaine, EExceptionSerialisable)

// A refusal that names rows of one table: the table by class name, the count of rows, each
// row as its identifier.
class EExceptionPeriodeAvecArticles : public EExceptionSerialisable {
public:
    explicit EExceptionPeriodeAvecArticles(const QString &AMessage = QString())
        : EExceptionSerialisable(AMessage) {}

    const QList<uint32_t> &Numeros() const { return FNumeros; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionPeriodeAvecArticles, EExceptionSerialisable)

protected:
    TXiClientServeur_ *FTable = nullptr;
    QList<uint32_t> FNumeros;
};

// A closed period: "La periode calendrier est cloturee : " and its number.
class EExceptionPeriodeCalendrierCloturee : public EExceptionPeriodeAvecArticles {
public:
    using EExceptionPeriodeAvecArticles::EExceptionPeriodeAvecArticles;
    static EExceptionPeriodeCalendrierCloturee CreateNumPeriode(const TBaseViVur &ABase,
                                                                uint32_t APeriode);
    uint32_t Periode() const { return FNumeros.isEmpty() ? 0 : FNumeros.first(); }
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionPeriodeCalendrierCloturee,
                                      EExceptionPeriodeAvecArticles)
};

// Placed courses that a change of periods would put in each other's way; the window shows
// them.
class ESuppPeriodeCoursEnSuperposition : public EExceptionPeriodeAvecArticles {
public:
    using EExceptionPeriodeAvecArticles::EExceptionPeriodeAvecArticles;
    static ESuppPeriodeCoursEnSuperposition CreateAvecCours(const TBaseViVur &ABase,
                                                            const QString &AMessage,
                                                            const QList<uint32_t> &ACours);
    const QList<uint32_t> &Cours() const { return FNumeros; }
    TAV_CLASSE_EXCEPTION_SERIALISABLE(ESuppPeriodeCoursEnSuperposition,
                                      EExceptionPeriodeAvecArticles)
};

// Declares every class above, so that a caller rebuilds what the period service raised.
void DeclarerRefusPeriodesCalendrier();
