#pragma once

// The timetable program's correspondence, its types, secondary containers and links chosen
// by an option word, and the factory of correspondences for one open base.
//
// The option bits: 1 classes, 2 their parts, partitions and groups (with 1), 4 teachers,
// 8 their constraints (with 4), 16 rooms, 32 room groups (with 16), 64 subject constraints,
// 128 placements, 256 diagnostics, 512 availabilities, 1024 teachers' names rotated (with 4).
// Courses, subjects and disciplines are always carried. Types are created, and so written in
// a document, in the order: "Professeur", "Classe", "PartieDivision", "Partition", "Groupe",
// "Salle", "GroupeSalle", "Cours", "Matiere", "Discipline"; the links after them: subject
// constraints, placements. The courses' secondary containers: diagnostics, availabilities;
// the teachers': their limits, availabilities.

#include "services/infobase/CorrespondanceAbstraite.h"

#include <QString>

#include <cstdint>
#include <memory>

class IFabriqueBaseInfoBase;
class TBaseViVur;
class TInfoBaseXMLTav;

using TypeOptionsCorrespondanceTav = uint16_t;
inline constexpr TypeOptionsCorrespondanceTav InfoClasses = 1;
inline constexpr TypeOptionsCorrespondanceTav InfoGroupes = 2;
inline constexpr TypeOptionsCorrespondanceTav InfoProfesseurs = 4;
inline constexpr TypeOptionsCorrespondanceTav InfoInfoProf = 8;
inline constexpr TypeOptionsCorrespondanceTav InfoSalles = 16;
inline constexpr TypeOptionsCorrespondanceTav InfoGroupeSalle = 32;
inline constexpr TypeOptionsCorrespondanceTav InfoContraintesMatieres = 64;
inline constexpr TypeOptionsCorrespondanceTav InfoPlacements = 128;
inline constexpr TypeOptionsCorrespondanceTav InfoDiagnostiques = 256;
inline constexpr TypeOptionsCorrespondanceTav InfoDisponibilite = 512;
inline constexpr TypeOptionsCorrespondanceTav InfoAnonymiser = 1024;
// Every bit but the rotation of names; the same without diagnostics; every bit.
inline constexpr TypeOptionsCorrespondanceTav OptionsLectureNormale = 1023;
inline constexpr TypeOptionsCorrespondanceTav OptionsEcritureNormale = 767;
inline constexpr TypeOptionsCorrespondanceTav OptionsXMLAnonyme = 2047;

class TCorrespondanceBaseXMLTav : public TCorrespondanceBaseXML {
public:
    explicit TCorrespondanceBaseXMLTav(TypeOptionsCorrespondanceTav AOptions);
};

// The program's factory of correspondences (its generic form).
class TGenerateurCorrespondance {
public:
    explicit TGenerateurCorrespondance(TBaseViVur *ABaseXi) : FBaseXi(ABaseXi) {}
    virtual ~TGenerateurCorrespondance() = default;
    virtual QString GetTypeSelection() = 0;
    virtual TypeEnsembleCardinal GetRessourcesSelection() = 0;
    // The correspondence a selection window would build; here the caller gives its word.
    virtual std::unique_ptr<TCorrespondanceBaseXML>
    GenererParOptions(TypeOptionsCorrespondanceTav AOptions) = 0;
    virtual std::unique_ptr<TCorrespondanceBaseXML> GenererLectureNormale() = 0;
    virtual std::unique_ptr<TCorrespondanceBaseXML> GenererEcritureNormale() = 0;
    virtual std::unique_ptr<TCorrespondanceBaseXML> GenererXMLAnonyme() = 0;
    virtual std::unique_ptr<TInfoBaseXMLTav> GenererInfoBase() = 0;
    virtual bool FermerBase() = 0;
    virtual bool OuvrirBase(const QString &ANomFichier) = 0;
    virtual TypeEnsembleCardinal ListeRessources(const QString &AType) = 0;
    virtual QString GetExt() = 0;
    virtual QString GetNoeudRacine() = 0;
    virtual QString GetFiltre() = 0;
    virtual bool TestDebug1(const QString &, const TypeEnsembleCardinal &) { return true; }

    TBaseViVur *BaseXi() const { return FBaseXi; }

protected:
    TBaseViVur *FBaseXi;
};

// New bases come from AFabrique (in memory in this layer); FermerBase gives back the last base
// a command made through this generator. Without a display engine the main window's
// selection is "Inconnu" and empty.
class TGenerateurCorrespondanceTav : public TGenerateurCorrespondance {
public:
    TGenerateurCorrespondanceTav(TBaseViVur *ABaseXi, IFabriqueBaseInfoBase &AFabrique);

    QString GetTypeSelection() override;
    TypeEnsembleCardinal GetRessourcesSelection() override;
    std::unique_ptr<TCorrespondanceBaseXML>
    GenererParOptions(TypeOptionsCorrespondanceTav AOptions) override;
    std::unique_ptr<TCorrespondanceBaseXML> GenererLectureNormale() override;
    std::unique_ptr<TCorrespondanceBaseXML> GenererEcritureNormale() override;
    std::unique_ptr<TCorrespondanceBaseXML> GenererXMLAnonyme() override;
    std::unique_ptr<TInfoBaseXMLTav> GenererInfoBase() override;
    bool FermerBase() override;
    // Opening a base file by name needs the file factory of the displayed-base manager: no.
    bool OuvrirBase(const QString &ANomFichier) override;
    // For "Cours", every course of the base; empty for any other type.
    TypeEnsembleCardinal ListeRessources(const QString &AType) override;
    QString GetExt() override;
    QString GetNoeudRacine() override;
    QString GetFiltre() override;

    // A document read into ACorrespondance and AInfos built into a new base of the factory
    // (CreerBaseDepuisDocument: discarded on any failure, which is raised), kept as the base
    // FermerBase gives back and made ready to calculate as a read base is; nil when the
    // factory could not make one.
    TBaseViVur *CreerBaseDepuisDocument(TCorrespondanceBaseXML &ACorrespondance,
                                        TInfoBaseXMLTav &AInfos, const QString &ANomFichier);
    IFabriqueBaseInfoBase &Fabrique() const { return FFabrique; }
    TBaseViVur *BaseCreee() const { return FBaseCreee; }

private:
    IFabriqueBaseInfoBase &FFabrique;
    TBaseViVur *FBaseCreee = nullptr;
    QString FType;
    TypeEnsembleCardinal FRes;
};
