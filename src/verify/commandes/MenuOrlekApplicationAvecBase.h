#pragma once

#include <QString>

#include <cstdint>

struct IVerifiable;
class TListeProxiesServicesInvocables;
class TFormateurXml;

// What a verification command tells the user: a title and the result's text (empty when
// nothing was found).
struct TypeCompteRenduVerification {
    QString Titre;
    QString Message;
};

// The base verification commands of the internal tools menu, on the open base's verifier.
// Each answers the text the command shows; a verification that raises answers the
// exception's message, so that a support user learns why it stopped.
class TMenuOrlekApplicationAvecBase {
public:
    // The item's check mark inverted and given to the verifier; answers the new mark.
    static bool ActiverDesactiverVerificateurBase(bool ACoche, IVerifiable &AVerificateur);
    // A full verification with its duration; found clean, the automatic verifier is
    // switched on.
    static TypeCompteRenduVerification VerifierBaseManuellement(IVerifiable &AVerificateur);
    // The same run with corrections; found clean, the automatic verifier is switched on.
    static TypeCompteRenduVerification CorrigerBase(IVerifiable &AVerificateur);
};

// Writes, in the element "Proxies", one element "Proxy" per proxy of AListe sharing a client
// bit with AFiltre, in list order, through its trace form.
void TracerProxies(const TListeProxiesServicesInvocables &AListe, TFormateurXml &AFormateur,
                   uint32_t AFiltre);
// The file "TraceInvocationServices.xml" of ADossier, replaced, with every proxy of AListe;
// answers its path. Raises when the file cannot be written.
QString TracerProxiesDansDossier(const TListeProxiesServicesInvocables &AListe,
                                 const QString &ADossier);
