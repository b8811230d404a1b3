#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/serialisation/ExceptionSerialisable.h"

#include <QString>

#include <cstdint>

class TCustomXi;

// The general refusals of the business services. Each crosses a service call with its
// message and the fields it declares, rebuilt by class name on the other side; the
// calculation raises and catches them too, hence their place here.

// The local class-council operations refuse with it.
TAV_EXCEPTION_SERIALISABLE(EExceptionConfort, EExceptionSerialisable)
// An argument of an operation is not acceptable.
TAV_EXCEPTION_SERIALISABLE(EArgumentInvalide, EExceptionSerialisable)
// The operation does not apply in the current state; the parent of the refusals of an
// operation that does not apply to its arguments.
TAV_EXCEPTION_SERIALISABLE(EOperationNonApplicable, EExceptionSerialisable)
// One step of a composite operation was refused.
TAV_EXCEPTION_SERIALISABLE(EEtapeRefusee, EOperationNonApplicable)
// An internal state that should not occur.
TAV_EXCEPTION_SERIALISABLE(EErreurAnormale, EExceptionSerialisable)
// Not available while a base is read through the conversion library.
TAV_EXCEPTION_SERIALISABLE(ENonImplementePourDllConv, EExceptionSerialisable)

// A row whose content refers to a row that does not exist. ClasseXi travels by its class
// name; an instance made from a message leaves it empty.
class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
public:
    explicit EContenuArticleAvecRefInvalide(const QString &AMessage = QString());

    TClass ClasseXi = nullptr;

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
};

// A number handed to an operation names no row of the expected table: "Référence %s %u
// invalide lors de : %s" with the table's class name, the number and the moment of the
// check. ClasseXi, then Numero, travel after the message.
class EReferenceInvalide : public EExceptionSerialisable {
public:
    explicit EReferenceInvalide(const QString &AMessage = QString());
    EReferenceInvalide(const TCustomXi *ATableXi, uint32_t ANumero, const QString &APrefixe);

    TClass ClasseXi = nullptr;
    uint32_t Numero = 0;

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EReferenceInvalide, EExceptionSerialisable)
};

// A replacement would fall on public holidays; the cycles in conflict travel after the
// message, an empty set included.
class EAmenagementDomaineFerie : public EOperationNonApplicable {
public:
    explicit EAmenagementDomaineFerie(const QString &AMessage = QString());
    static EAmenagementDomaineFerie CreateAvecDomaine(const TypeNumerosCycles &ADomaineConflit,
                                                      const QString &AMsg);

    const TypeNumerosCycles &DomaineConflit() const { return FCyclesConflit; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EAmenagementDomaineFerie, EOperationNonApplicable)

private:
    TypeNumerosCycles FCyclesConflit;
};

// The refusals of the course services that the calculation meets too.
TAV_EXCEPTION_SERIALISABLE(EDomaineRefusePourCours, EOperationNonApplicable)
TAV_EXCEPTION_SERIALISABLE(EDomaineVerrouilleSubstitut, EOperationNonApplicable)
TAV_EXCEPTION_SERIALISABLE(ERessourceRefuseeDansCours, EOperationNonApplicable)

// The refusals of the meeting services (IServiceRencontreDirect, ServiceRencontre.h); a
// refused placement of a meeting, a replayed batch's included, is the second.
TAV_EXCEPTION_SERIALISABLE(EErreurRencontre, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EPlacementRefuseRencontre, EErreurRencontre)

// Simple courses cannot become the lessons of one complex course. Refus is the number of the
// reason, whose names the course services hold; it travels after the message, so that the
// reason survives a translated or reworded message. RefusInconnu when raised without one.
class ERefusAlignementCours : public EOperationNonApplicable {
public:
    static constexpr uint8_t RefusInconnu = 0xFF;

    explicit ERefusAlignementCours(const QString &AMessage = QString(),
                                   uint8_t ARefus = RefusInconnu);

    uint8_t Refus = RefusInconnu;

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(ERefusAlignementCours, EOperationNonApplicable)
};

// The groups of a course could not be distributed.
TAV_EXCEPTION_SERIALISABLE(EGroupesNonRepartis, EArgumentInvalide)

// Declares every class above, so that a reader rebuilds them by name.
void DeclarerExceptionsServices();
