#pragma once

// The commands that work with InfoBase documents: duplicate a selection inside the open
// base, save a selection as a document, create a base from a document, import a document into
// the open base, compare a document with the base built from it, rewrite or anonymise a
// document, reduce a failing document, export the courses of a base file; and the whole road
// that places a document's courses and writes their placements back.
//
// Streams and generators belong to the caller. Where a selection window would choose what a
// correspondence carries, the caller gives the option word. A failure of the base writing is
// raised (a new base discarded first, an import rolled back), never left unreported.

#include "services/infobase/CorrespondanceBaseXMLTav.h"
#include "services/infobase/TextesInfoBase.h"

#include <QString>

#include <cstdint>
#include <optional>

class QIODevice;

// The resources and what they reach written again into the generator's base, names
// prefixed with "_".
void DupliquerSelection(const QString &AType, const TypeEnsembleCardinal &ANumeros,
                        TGenerateurCorrespondance &AGenerateur,
                        TypeOptionsCorrespondanceTav AOptions);
// Without AOptions, every type the correspondence carries (GenererLectureNormale).
void EnregistrerSelectionXML(const QString &AType, const TypeEnsembleCardinal &ANumeros,
                             QIODevice &ASortie, TGenerateurCorrespondance &AGenerateur,
                             std::optional<TypeOptionsCorrespondanceTav> AOptions = std::nullopt);
// False when the factory could make no base; the new base stays current otherwise.
bool CreerBaseDepuisXML(QIODevice &AEntree, const QString &ANomFichier,
                        TGenerateurCorrespondanceTav &AGenerateur);
// Written into the generator's base with the prefix "_", in one transaction.
void ImporterXML(QIODevice &AEntree, TGenerateurCorrespondance &AGenerateur);
// The document built into a new base and read back with the types of AOptions: false with the
// differences in AErreurs, or when the parameters differ; true when no base could be made.
bool ComparerXMLEtBase(QIODevice &AEntree, const QString &ANomFichier,
                       TGenerateurCorrespondanceTav &AGenerateur,
                       TypeOptionsCorrespondanceTav AOptions, TDynErreurAbs &AErreurs);
// Renumbered, without diagnostics.
void RelireEtReecrireXML(QIODevice &AEntree, QIODevice &ASortie,
                         TGenerateurCorrespondance &AGenerateur);
// Every part kept, teachers' names rotated.
void AnonymiserXML(QIODevice &AEntree, QIODevice &ASortie, TGenerateurCorrespondance &AGenerateur);
// One attempt of the reduction: true with the failure document written when the base writing
// captured a failure, or when no base could be made (nothing written); false when the
// document went through.
bool CreerBaseEtSelectionnerErreurs(QIODevice &AEntree, const QString &ANomFichier,
                                    QIODevice &ASortie, TGenerateurCorrespondanceTav &AGenerateur,
                                    bool AMelanger, uint32_t ASemence = 0);
// AtTentatives attempts, each but the last shuffling the failing type; the last document known
// to fail is written (the input when none does).
bool SelectionnerAPartirDErreur(QIODevice &AEntree, const QString &ANomFichier, QIODevice &ASortie,
                                int32_t ATentatives, TGenerateurCorrespondanceTav &AGenerateur);
// Needs a base file opened by name: false, nothing written, while the generator opens none.
bool ExporterCoursDeBaseXML(const QString &ANomFichier, QIODevice &ASortie,
                            TGenerateurCorrespondance &AGenerateur);

// The whole road: the document read into a new base of the generator's factory, the
// calculation opened on it as a base read ends (caches, the whole year selected), every course
// extracted and the driver run, then every course written with its placement. False when the
// factory could make no base.
bool PlacerDocumentEtEcrirePlacements(QIODevice &AEntree, QIODevice &ASortie,
                                      TGenerateurCorrespondanceTav &AGenerateur);
