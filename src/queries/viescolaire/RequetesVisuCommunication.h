/*
 * Groups references to the communication tables and related queries behind one object, which hands
 * them back through plain accessors without reading them.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Declarations are enough here because only references are stored; code that calls into one of
// these classes must include its header.
class TRequetesMessage;
class TRequetesVisuPersonnel;
class TXiCommunication;
class TXiLettreEnvoyee;
class TXiMedia;

// The communications and sent letters with their media, held for the display queries that
// write them; no operation of its own.
class TRequetesVisuCommunication : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuCommunication, TRequetesViVUR)
public:
    // Nothing is copied or owned: the five objects must outlive this one.
    TRequetesVisuCommunication(TRequetesMessage &ARequetesMessage,
                               TRequetesVisuPersonnel &ARequetesVisuPersonnel,
                               TXiCommunication &AXiCommunication,
                               TXiLettreEnvoyee &AXiLettreEnvoyee, TXiMedia &AXiMedia)
        : FRequetesMessage(ARequetesMessage), FRequetesVisuPersonnel(ARequetesVisuPersonnel),
          FXiCommunication(AXiCommunication), FXiLettreEnvoyee(AXiLettreEnvoyee),
          FXiMedia(AXiMedia) {}

    // The accessors are const but return non-const references, so a const holder still lets its
    // caller change the tables.
    TRequetesMessage &RequetesMessage() const { return FRequetesMessage; }
    TRequetesVisuPersonnel &RequetesVisuPersonnel() const { return FRequetesVisuPersonnel; }
    TXiCommunication &XiCommunication() const { return FXiCommunication; }
    TXiLettreEnvoyee &XiLettreEnvoyee() const { return FXiLettreEnvoyee; }
    TXiMedia &XiMedia() const { return FXiMedia; }

private:
    TRequetesMessage &FRequetesMessage;
    TRequetesVisuPersonnel &FRequetesVisuPersonnel;
    TXiCommunication &FXiCommunication;
    TXiLettreEnvoyee &FXiLettreEnvoyee;
    TXiMedia &FXiMedia;
};
