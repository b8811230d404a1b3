#pragma once

#include "core/objets/MetaInfo.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QString>

// The classes that the core's start-up registers and a reader instantiates by name: what
// the object readers meet in a stream.
inline const char16_t *const ClassesEnregistreesFuzz[] = {
    u"TArrayOfString",
    u"TArrayOfCardinal",
    u"TArrayOfCardinal_",
    u"TArrayOfNumero",
    u"TFluxSerialisable",
    u"EExceptionSerialisable",
    u"EExceptionSerialisableAvecTitre",
    u"EExceptionRendueSerialisable",
    u"EResultat",
    u"EResultatAnnulation",
    u"EExceptionVerrouillageFichier",
    u"EExceptionArretServeurNecessaire",
    u"EExceptionLectureFichier",
    u"EInterruptionAttenteReponse",
    u"EErreurRoutage",
    u"TResultat",
    u"TResultatAvecTitre",
    u"TErreur_",
    u"TErreur",
    u"TErreurAnnulation",
    u"TSerialisateurParametreRaw",
    u"TSerialisateurParametreFlottant",
    u"TSerialisateurParametreString",
    u"TSerialisateurParametreInterface",
    u"TSerialisateurParametreObject",
    u"TSerialisateurParametreRecord",
    u"TSerialisateurParametreTableauDynamique",
    u"TSerialisateurParametreTableauOuvert",
    u"TSerialisateurParametreTableauTailleFixe",
    u"TProxyGeneriqueServiceInvocable",
};

// An empty instance of the class of that name, made as a reader makes it; empty when
// nothing instantiates that name.
inline TObjetPossede<IInterface> InstanceEnregistreeFuzz(const char16_t *ANom) {
    TPtr<IInstanciateur> instanciateur;
    if (!Supports(TSingletonMetaInfo::GetMetaInfoParNom(QString::fromUtf16(ANom)), instanciateur))
        return {};
    return TObjetPossede<IInterface>(instanciateur->Instancier());
}

// The format of an object read or written, by bits 1-2 of a control byte: the formats
// that read an object back (the trace form reads nothing).
inline TClass FormatFuzz(uint8_t AControle) {
    switch ((AControle >> 1) & 3) {
    case 0: return TFSTout::ClassType();
    case 1: return TFSSerialisationGeneriqueV1::ClassType();
    case 2: return TFSSerialisationGeneriqueV1SousParametre::ClassType();
    default: return TFSElements::ClassType();
    }
}
