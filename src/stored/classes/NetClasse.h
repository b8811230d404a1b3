/*
 * Declares the stored forms of a school class, with one record, field description and table class
 * for the current layout and for each of three older ones. The current table class converts both
 * ways, while the older ones declare a reading conversion only, so that old rows end up in the
 * same TypeClasse. The manager supplies the empty class, and the converter corrects the
 * positioning of older bases once their rows are read. The instantiating function ties these
 * together according to the version of the base.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/Classe.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

// "CLASSE". The level and the two report layouts are required of a class other than the
// empty one when the stored form checks (writing, a replayed command that asks it), optional
// otherwise: reading a file never reports a missing level. The working selection is not
// stored; a class read is visible.
struct TypeNetClasse {
    // Members named Ident followed by a table hold stored identifiers. They are translated into
    // table numbers on reading and back on writing, and are not copied as they stand.
    uint32_t Ident;
    // On reading, the value OCCL_Vide is what exempts a class from the required level and report
    // layouts.
    TypeOrigineCreationClasse OrigineCreation;
    QString Nom;
    uint32_t IdentCalendrierPreferentiel;
    TypeGenreNotation GenreNotation;
    // Stored from this layout on. Rows of older layouts are given POS_Moyenne first, then a value
    // computed from their services.
    TypePositionnement Positionnement;
    uint32_t IdentNiveau;
    bool BulletinPersonnalise;
    bool RelevePersonnalise;
    uint32_t IdentExamenScolaire;
    uint32_t IdentFiliere;
    QString Infos;
    uint32_t Effectif;
    // An optional reference; the name that follows is copied as its own text and is not derived
    // from it.
    uint32_t IdentDivisionGEP;
    QString NomDivisionGEP;
    // Required of every class, the empty one included, whether or not the stored form checks.
    uint32_t IdentEtablissementBase;
    // Optional, and translated by each reader that has it, since the layout below 26 does not.
    uint32_t IdentSallePreferentielle;
    // Required like the establishment, which is why a constraints row is created before the empty
    // class.
    uint32_t IdentContraintes;
    TColor Couleur;
    // This array and the next one are copied element by element. Their entries in the field
    // description name the type that indexes them.
    TypeDatesSaisieOrientations DatesSaisieOrientations;
    TypePublierSaisieOrientations PublierSaisieOrientations;
    bool PublierBrevet;
    TDateTime DatePublierBrevet;
    bool PublierCompetence;
    TDateTime DatePublierCompetence;
    uint32_t IdentMaquetteReleve;
    QString SuffixePourGroupe;
    uint32_t IdentMaquetteBulletinCompetence;
    // Optional; rows of the older layouts get 0.
    uint32_t IdentCDI;
    // Present in all four layouts, unlike the short code, which only the older ones have.
    QString CodeLongItalie;
    QString idOnde;
};
// Lists the members in the order of the struct, with separate macros for dates and for indexed
// arrays. A new member needs an entry here and a line in both conversions of TNetClasse.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetClasse, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(Nom),
    TAV_CHAMP(IdentCalendrierPreferentiel), TAV_CHAMP(GenreNotation), TAV_CHAMP(Positionnement),
    TAV_CHAMP(IdentNiveau), TAV_CHAMP(BulletinPersonnalise), TAV_CHAMP(RelevePersonnalise),
    TAV_CHAMP(IdentExamenScolaire), TAV_CHAMP(IdentFiliere), TAV_CHAMP(Infos), TAV_CHAMP(Effectif),
    TAV_CHAMP(IdentDivisionGEP), TAV_CHAMP(NomDivisionGEP), TAV_CHAMP(IdentEtablissementBase),
    TAV_CHAMP(IdentSallePreferentielle), TAV_CHAMP(IdentContraintes), TAV_CHAMP(Couleur),
    TAV_CHAMP_INDEXE(DatesSaisieOrientations, TypeDateSaisieOrientation),
    TAV_CHAMP_INDEXE(PublierSaisieOrientations, TypePublierSaisieOrientation),
    TAV_CHAMP(PublierBrevet), TAV_CHAMP_DATE(DatePublierBrevet), TAV_CHAMP(PublierCompetence),
    TAV_CHAMP_DATE(DatePublierCompetence), TAV_CHAMP(IdentMaquetteReleve),
    TAV_CHAMP(SuffixePourGroupe), TAV_CHAMP(IdentMaquetteBulletinCompetence), TAV_CHAMP(IdentCDI),
    TAV_CHAMP(CodeLongItalie), TAV_CHAMP(idOnde))

// Below 2017: no positioning, no documentation centre, no national identifier; a short
// Italian code, dropped.
struct TypeNetClasseAvant2017 {
    // This record describes rows already written by older versions, so its members and their order
    // must stay as they are. A field added to the current layout does not belong here.
    uint32_t Ident;
    TypeOrigineCreationClasse OrigineCreation;
    QString Nom;
    uint32_t IdentCalendrierPreferentiel;
    TypeGenreNotation GenreNotation;
    // Follows the marking kind directly, as there is no positioning between them.
    uint32_t IdentNiveau;
    bool BulletinPersonnalise;
    bool RelevePersonnalise;
    uint32_t IdentExamenScolaire;
    uint32_t IdentFiliere;
    QString Infos;
    uint32_t Effectif;
    uint32_t IdentDivisionGEP;
    QString NomDivisionGEP;
    uint32_t IdentEtablissementBase;
    uint32_t IdentSallePreferentielle;
    uint32_t IdentContraintes;
    TColor Couleur;
    TypeDatesSaisieOrientations DatesSaisieOrientations;
    TypePublierSaisieOrientations PublierSaisieOrientations;
    bool PublierBrevet;
    TDateTime DatePublierBrevet;
    bool PublierCompetence;
    TDateTime DatePublierCompetence;
    uint32_t IdentMaquetteReleve;
    QString SuffixePourGroupe;
    uint32_t IdentMaquetteBulletinCompetence;
    QString CodeLongItalie;
    // Read with the row but copied nowhere; it stays declared because the stored rows contain it.
    QString CodeCourtItalie;
};
// Must keep matching the older rows, the unused short code included.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetClasseAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(Nom),
    TAV_CHAMP(IdentCalendrierPreferentiel), TAV_CHAMP(GenreNotation), TAV_CHAMP(IdentNiveau),
    TAV_CHAMP(BulletinPersonnalise), TAV_CHAMP(RelevePersonnalise), TAV_CHAMP(IdentExamenScolaire),
    TAV_CHAMP(IdentFiliere), TAV_CHAMP(Infos), TAV_CHAMP(Effectif), TAV_CHAMP(IdentDivisionGEP),
    TAV_CHAMP(NomDivisionGEP), TAV_CHAMP(IdentEtablissementBase),
    TAV_CHAMP(IdentSallePreferentielle), TAV_CHAMP(IdentContraintes), TAV_CHAMP(Couleur),
    TAV_CHAMP_INDEXE(DatesSaisieOrientations, TypeDateSaisieOrientation),
    TAV_CHAMP_INDEXE(PublierSaisieOrientations, TypePublierSaisieOrientation),
    TAV_CHAMP(PublierBrevet), TAV_CHAMP_DATE(DatePublierBrevet), TAV_CHAMP(PublierCompetence),
    TAV_CHAMP_DATE(DatePublierCompetence), TAV_CHAMP(IdentMaquetteReleve),
    TAV_CHAMP(SuffixePourGroupe), TAV_CHAMP(IdentMaquetteBulletinCompetence),
    TAV_CHAMP(CodeLongItalie), TAV_CHAMP(CodeCourtItalie))

// Below 27: a partner identifier after the report layout.
struct TypeNetClasseAvant27 {
    // Differs from the layout below 2017 by the partner identifier alone, so its reader does the
    // same work and then passes that text on.
    uint32_t Ident;
    TypeOrigineCreationClasse OrigineCreation;
    QString Nom;
    uint32_t IdentCalendrierPreferentiel;
    TypeGenreNotation GenreNotation;
    uint32_t IdentNiveau;
    bool BulletinPersonnalise;
    bool RelevePersonnalise;
    uint32_t IdentExamenScolaire;
    uint32_t IdentFiliere;
    QString Infos;
    uint32_t Effectif;
    uint32_t IdentDivisionGEP;
    QString NomDivisionGEP;
    uint32_t IdentEtablissementBase;
    uint32_t IdentSallePreferentielle;
    uint32_t IdentContraintes;
    TColor Couleur;
    TypeDatesSaisieOrientations DatesSaisieOrientations;
    TypePublierSaisieOrientations PublierSaisieOrientations;
    bool PublierBrevet;
    TDateTime DatePublierBrevet;
    bool PublierCompetence;
    TDateTime DatePublierCompetence;
    uint32_t IdentMaquetteReleve;
    QString SuffixePourGroupe;
    uint32_t IdentMaquetteBulletinCompetence;
    // Has no counterpart in TypeClasse: the reader hands it to TransmettreIdPartenaire. It stands
    // between the competence layout and the long Italian code, and has to stay there to match the
    // rows.
    QString IDPartenaire;
    QString CodeLongItalie;
    QString CodeCourtItalie;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetClasseAvant27, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(Nom),
    TAV_CHAMP(IdentCalendrierPreferentiel), TAV_CHAMP(GenreNotation), TAV_CHAMP(IdentNiveau),
    TAV_CHAMP(BulletinPersonnalise), TAV_CHAMP(RelevePersonnalise), TAV_CHAMP(IdentExamenScolaire),
    TAV_CHAMP(IdentFiliere), TAV_CHAMP(Infos), TAV_CHAMP(Effectif), TAV_CHAMP(IdentDivisionGEP),
    TAV_CHAMP(NomDivisionGEP), TAV_CHAMP(IdentEtablissementBase),
    TAV_CHAMP(IdentSallePreferentielle), TAV_CHAMP(IdentContraintes), TAV_CHAMP(Couleur),
    TAV_CHAMP_INDEXE(DatesSaisieOrientations, TypeDateSaisieOrientation),
    TAV_CHAMP_INDEXE(PublierSaisieOrientations, TypePublierSaisieOrientation),
    TAV_CHAMP(PublierBrevet), TAV_CHAMP_DATE(DatePublierBrevet), TAV_CHAMP(PublierCompetence),
    TAV_CHAMP_DATE(DatePublierCompetence), TAV_CHAMP(IdentMaquetteReleve),
    TAV_CHAMP(SuffixePourGroupe), TAV_CHAMP(IdentMaquetteBulletinCompetence),
    TAV_CHAMP(IDPartenaire), TAV_CHAMP(CodeLongItalie), TAV_CHAMP(CodeCourtItalie))

// Below 26: no preferred room.
struct TypeNetClasseAvant26 {
    // Same members as the layout below 27, partner identifier included, without the room.
    uint32_t Ident;
    TypeOrigineCreationClasse OrigineCreation;
    QString Nom;
    uint32_t IdentCalendrierPreferentiel;
    TypeGenreNotation GenreNotation;
    uint32_t IdentNiveau;
    bool BulletinPersonnalise;
    bool RelevePersonnalise;
    uint32_t IdentExamenScolaire;
    uint32_t IdentFiliere;
    QString Infos;
    uint32_t Effectif;
    uint32_t IdentDivisionGEP;
    QString NomDivisionGEP;
    uint32_t IdentEtablissementBase;
    // Comes straight after the establishment, where later layouts have the preferred room; the
    // reader sets the room number to 0.
    uint32_t IdentContraintes;
    TColor Couleur;
    TypeDatesSaisieOrientations DatesSaisieOrientations;
    TypePublierSaisieOrientations PublierSaisieOrientations;
    bool PublierBrevet;
    TDateTime DatePublierBrevet;
    bool PublierCompetence;
    TDateTime DatePublierCompetence;
    uint32_t IdentMaquetteReleve;
    QString SuffixePourGroupe;
    uint32_t IdentMaquetteBulletinCompetence;
    QString IDPartenaire;
    QString CodeLongItalie;
    QString CodeCourtItalie;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetClasseAvant26, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(Nom),
    TAV_CHAMP(IdentCalendrierPreferentiel), TAV_CHAMP(GenreNotation), TAV_CHAMP(IdentNiveau),
    TAV_CHAMP(BulletinPersonnalise), TAV_CHAMP(RelevePersonnalise), TAV_CHAMP(IdentExamenScolaire),
    TAV_CHAMP(IdentFiliere), TAV_CHAMP(Infos), TAV_CHAMP(Effectif), TAV_CHAMP(IdentDivisionGEP),
    TAV_CHAMP(NomDivisionGEP), TAV_CHAMP(IdentEtablissementBase), TAV_CHAMP(IdentContraintes),
    TAV_CHAMP(Couleur), TAV_CHAMP_INDEXE(DatesSaisieOrientations, TypeDateSaisieOrientation),
    TAV_CHAMP_INDEXE(PublierSaisieOrientations, TypePublierSaisieOrientation),
    TAV_CHAMP(PublierBrevet), TAV_CHAMP_DATE(DatePublierBrevet), TAV_CHAMP(PublierCompetence),
    TAV_CHAMP_DATE(DatePublierCompetence), TAV_CHAMP(IdentMaquetteReleve),
    TAV_CHAMP(SuffixePourGroupe), TAV_CHAMP(IdentMaquetteBulletinCompetence),
    TAV_CHAMP(IDPartenaire), TAV_CHAMP(CodeLongItalie), TAV_CHAMP(CodeCourtItalie))

class TNetClasse : public TNetViVurType<TypeClasse, TypeNetClasse> {
    TAV_CLASSE(TNetClasse, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // Fills a class from a stored row; references that cannot be translated are reported through
    // AErreurs.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClasse &ANet,
                            TypeClasse &AArticle, uint8_t AFlag) override;
    // ANumero is the number of the class being written, and the way the empty class is recognised
    // here.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeClasse &AArticle, TypeNetClasse &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// Built on the base for older layouts and overriding just the reading conversion: rows are turned
// into the current TypeClasse, and no conversion back to this layout is declared.
class TNetClasseAvant2017 : public TNetViVurTypeAncien<TypeClasse, TypeNetClasseAvant2017> {
    TAV_CLASSE(TNetClasseAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClasseAvant2017 &ANet,
                            TypeClasse &AArticle, uint8_t AFlag) override;
};

class TNetClasseAvant27 : public TNetViVurTypeAncien<TypeClasse, TypeNetClasseAvant27> {
    TAV_CLASSE(TNetClasseAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Also passes on the partner identifier, which the article cannot carry.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClasseAvant27 &ANet,
                            TypeClasse &AArticle, uint8_t AFlag) override;
};

class TNetClasseAvant26 : public TNetViVurTypeAncien<TypeClasse, TypeNetClasseAvant26> {
    TAV_CLASSE(TNetClasseAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Sets the preferred room to none, besides passing on the partner identifier.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClasseAvant26 &ANet,
                            TypeClasse &AArticle, uint8_t AFlag) override;
};

// The empty class other tables default to: by origin, else by its empty name (given the
// origin, its half-board days deleted), else created with a constraints row of its own; its
// number becomes the table's. A refused creation is kept as an error.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxClasse, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    // May first have the report templates and the competence layouts made by their own managers,
    // because the defaults of a new class refer to them.
    void CreerArticlesReferences(bool AVerificationSeule) override;
};

// Below {2017, 0, 1, 1}: a class all of whose services (taken at their fathers) are without
// marks is positioned on a scale, any other by average.
class TConvertisseurClasseAvant2017 : public TObjetInterfacable, public IConvertisseurPostTable {
    TAV_INTERFACES(TConvertisseurClasseAvant2017, TObjetInterfacable, IConvertisseurPostTable)
public:
    // ABase may be null, in which case the converter does nothing when run.
    explicit TConvertisseurClasseAvant2017(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Changes the classes through the base given to the constructor; the table class passed in is
    // not used.
    void TraiterPostTable(TPtr<IErreur> &AErreurs, TClass AClasseTable) override;

private:
    // Not owned: the converter does not delete the base, which must outlive it.
    TBaseViVur *FBase;
};

// Stored from 20 in a Dizudo base, always in the others; the partner identifiers of 25-26
// recovered; the positioning converter below {2017, 0, 1, 1}.
struct TInstanciateurClasse {
    // Returns the created table, or null when none was created; the partner identifier action and
    // the converter are then left out.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
