/*
 * Declares a settings block in layers: a read interface, a read-write interface that extends it,
 * an abstract class holding the fields, and a final layer supplying defaults and derived values.
 * Callers change stored values through the public setters; these call the pure virtual
 * RecalculerParametres where needed, and its override writes the results back through protected
 * setters. Setter numbers tie a notified change to its replay, so their order is part of the
 * contract.
 */
#pragma once

// A small block in the declared form: the interfaces, the generated class and the
// hand-written class.

#include "core/services/InterfaceDecrite.h"
#include "data/parametres/ParametresBase.h"

#include <QString>

#include <cstdint>

// Fixed to one byte in memory, though the streams and parameters carry it as an integer. The text
// names given below follow the order of the enumerators, so a new mode must be added at the same
// place in both lists.
enum TypeModeHoraire : uint8_t { MH_Aucun, MH_Semaine, MH_Cycle };
TAV_INFO_TYPE_ENUMERATION(TypeModeHoraire, u"MH_Aucun", u"MH_Semaine", u"MH_Cycle")

// The read interface: the getters of the stored properties in setter order, then those of
// the derived values.
#define TAV_METHODES_IParametresHoraire(METHODE)                                                   \
    METHODE(uint32_t, GetPlacesParSequence)                                                        \
    METHODE(uint32_t, GetSequencesParJour)                                                         \
    METHODE(double, GetDureeSequence)                                                              \
    METHODE(bool, GetJoursOuvres, (ENTREE, int32_t, AIndiceJoursOuvres))                           \
    METHODE(TypeModeHoraire, GetMode)                                                              \
    METHODE(QString, GetLibelle)                                                                   \
    METHODE(double, GetDateDebut)                                                                  \
    METHODE(uint32_t, GetPlacesParJour)                                                            \
    METHODE(uint32_t, GetNombreJoursOuvres)
TAV_INTERFACE_DECRITE(IParametresHoraire, IInterface, "{F85941A3-C10F-4733-9BBF-4BC2B32259C8}",
                      TAV_METHODES_IParametresHoraire)

// The read-write interface: the setters, whose position here is the setter number.
#define TAV_METHODES_IParametresHoraireRW(METHODE)                                                 \
    METHODE(void, SetPlacesParSequence, (CONST, uint32_t, APlacesParSequence))                     \
    METHODE(void, SetSequencesParJour, (CONST, uint32_t, ASequencesParJour))                       \
    METHODE(void, SetDureeSequence, (CONST, double, ADureeSequence))                               \
    METHODE(void, SetJoursOuvres, (ENTREE, int32_t, AIndiceJoursOuvres),                           \
            (CONST, bool, AJoursOuvres))                                                           \
    METHODE(void, SetMode, (CONST, TypeModeHoraire, AMode))                                        \
    METHODE(void, SetLibelle, (CONST, QString, ALibelle))                                          \
    METHODE(void, SetDateDebut, (CONST, double, ADateDebut))
TAV_INTERFACE_DECRITE(IParametresHoraireRW, IParametresHoraire,
                      "{3BA8C416-AE5A-48D1-83CC-FC239431658E}", TAV_METHODES_IParametresHoraireRW)

// The generated class: stored fields, getters, setters, streams and replay.
class _TParametresHoraire : public TParametresBase, public IParametresHoraireRW {
    // Both interfaces are listed, the read one as well as the read-write one that derives from it.
    TAV_INTERFACES(_TParametresHoraire, TParametresBase, IParametresHoraire, IParametresHoraireRW)
    TAV_CLASSE(_TParametresHoraire, TParametresBase)
public:
    // Numbered from 0 in the order of the read-write interface, so cSetJoursOuvres is 3 and
    // cSetDateDebut is 6. Inserting a setter in the middle shifts the later numbers, and a change
    // recorded under an old number would then replay through another setter.
    enum : uint32_t {
        cSetPlacesParSequence,
        cSetSequencesParJour,
        cSetDureeSequence,
        cSetJoursOuvres,
        cSetMode,
        cSetLibelle,
        cSetDateDebut,
    };
    // Sizes the array, bounds the index in the getter and setter, and fixes how many flags the
    // streams hold. Index 0 is Monday, as the default of Monday to Friday fills 0 to 4.
    static constexpr int32_t NombreJours = 7;

    uint32_t GetPlacesParSequence() override { return FPlacesParSequence; }
    uint32_t GetSequencesParJour() override { return FSequencesParJour; }
    double GetDureeSequence() override { return FDureeSequence; }
    bool GetJoursOuvres(int32_t AIndiceJoursOuvres) override {
        return FJoursOuvres[IndiceVerifie(AIndiceJoursOuvres, NombreJours)];
    }
    TypeModeHoraire GetMode() override { return FMode; }
    QString GetLibelle() override { return FLibelle; }
    double GetDateDebut() override { return FDateDebut; }
    // The two derived getters return cached results; they compute nothing, so they are only as
    // fresh as the last recomputation or snapshot read.
    uint32_t GetPlacesParJour() override { return FPlacesParJour; }
    uint32_t GetNombreJoursOuvres() override { return FNombreJoursOuvres; }

    // Public setters exist for the stored properties only. The derived values have none here,
    // which keeps them from being set apart from their sources.
    void SetPlacesParSequence(const uint32_t &APlacesParSequence) override;
    void SetSequencesParJour(const uint32_t &ASequencesParJour) override;
    void SetDureeSequence(const double &ADureeSequence) override;
    void SetJoursOuvres(int32_t AIndiceJoursOuvres, const bool &AJoursOuvres) override;
    void SetMode(const TypeModeHoraire &AMode) override;
    void SetLibelle(const QString &ALibelle) override;
    void SetDateDebut(const double &ADateDebut) override;

    // Two pairs of streams: the Champs methods handle the stored fields alone, the Instantane
    // methods add the two derived values after them. ChargerChamps reads what EcrireChamps wrote
    // and then recomputes.
    void EcrireChamps(IFormatter *AFormateur) override;
    void LireChamps(IFormatter *AFormateur) override;
    void ChargerChamps(IFormatter *AFormateur) override;
    void EcrireInstantane(IFormatter *AFormateur) override;
    void LireInstantane(IFormatter *AFormateur) override;
    void AppliquerModification(uint32_t ANumeroSetter,
                               const TDictionnaireParametres &AParametres) override;

protected:
    // Called after a change to places, sequences or working days, and after ChargerChamps. An
    // override should set the results through the two setters below; calling a stored setter that
    // recomputes would re-enter it.
    virtual void RecalculerParametres() = 0;
    // The setters of the derived values: steps 1 to 3 only.
    void SetPlacesParJour(uint32_t APlacesParJour) { Affecter(FPlacesParJour, APlacesParJour); }
    // The result of Affecter is dropped: a derived value sends no notification of its own, since
    // it follows from a change already notified.
    void SetNombreJoursOuvres(uint32_t ANombreJoursOuvres) {
        Affecter(FNombreJoursOuvres, ANombreJoursOuvres);
    }

private:
    uint32_t FPlacesParSequence = 0;
    uint32_t FSequencesParJour = 0;
    double FDureeSequence = 0;
    // Starts with every day closed; the derived class opens the working days in its constructor.
    bool FJoursOuvres[NombreJours] = {};
    TypeModeHoraire FMode = MH_Aucun;
    QString FLibelle;
    double FDateDebut = 0;
    // Derived from the fields above. Private, so even the derived class must write them through
    // the protected setters.
    uint32_t FPlacesParJour = 0;
    uint32_t FNombreJoursOuvres = 0;
};

// The hand-written class: defaults and derived values.
class TParametresHoraire : public _TParametresHoraire {
    TAV_CLASSE(TParametresHoraire, _TParametresHoraire)
public:
    // Opens five days through the ordinary setter, so the derived count is already filled in when
    // construction ends.
    TParametresHoraire();
    // What SetLibelle publishes under (after "PARAMBASETParametresHoraireApresModification").
    static QString SuffixeLibelle() { return QStringLiteral("LIBELLE"); }

    // Goes up by one at each call of RecalculerParametres, whether or not the results differ. It
    // is not streamed, so it tells a load that recomputes from a snapshot read that does not.
    int32_t FNombreRecalculs = 0;

protected:
    // Places per day, and the working days counted.
    void RecalculerParametres() override;
};
