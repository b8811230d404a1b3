/*
 * Declares the stored row of a kiosk homework run, the table class that converts it to and from
 * its article, and the factory that creates the table. The class only overrides the two
 * conversions and inherits its constructors from the generic table class.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/notation/ExecutionDevoirKiosque.h"

#include <QString>

#include <cstdint>

// "EXECUTIONDEVOIRKIOSQUE": a homework run through a publisher's kiosk, every field copied.
struct TypeNetExecutionDevoirKiosque {
    uint32_t Ident;
    TDateTime DateDebutPublication;
    TDateTime DateFinPublication;
    // Both texts are carried over as they are; the conversions neither parse nor check them.
    QString DataLienKiosque;
    QString UrlStatDevoir;
};
// The two TDateTime fields are declared with TAV_CHAMP_DATE, the others with TAV_CHAMP.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetExecutionDevoirKiosque, TAV_CHAMP(Ident),
                             TAV_CHAMP_DATE(DateDebutPublication),
                             TAV_CHAMP_DATE(DateFinPublication), TAV_CHAMP(DataLienKiosque),
                             TAV_CHAMP(UrlStatDevoir))

class TNetExecutionDevoirKiosque
    : public TNetViVurType<TypeExecutionDevoirKiosque, TypeNetExecutionDevoirKiosque> {
    TAV_CLASSE(TNetExecutionDevoirKiosque, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetExecutionDevoirKiosque &ANet,
                            TypeExecutionDevoirKiosque &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeExecutionDevoirKiosque &AArticle,
                          TypeNetExecutionDevoirKiosque &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 2017.
struct TInstanciateurExecutionDevoirKiosque {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
