#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/Diplome.h"

#include <QString>

#include <cstdint>

// "DIPLOME": the diplomas, every field copied.
struct TypeNetDiplome {
    uint32_t Ident;
    QString IndMinist;
    QString Description;
    QString ClassMinist;
    QString IndEcole;
    int32_t DureeAnnees;
    int32_t AnneeDebutValidite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDiplome, TAV_CHAMP(Ident), TAV_CHAMP(IndMinist),
                             TAV_CHAMP(Description), TAV_CHAMP(ClassMinist), TAV_CHAMP(IndEcole),
                             TAV_CHAMP(DureeAnnees), TAV_CHAMP(AnneeDebutValidite))

// Before 2017.0.1 the line's own products stored the ministry's identifiers under other names,
// with a following diploma, a final-year flag and a class identifier nothing reads any more.
struct TypeNetDiplomeAvant2017 {
    uint32_t Ident;
    int32_t DureeAnnees;
    int32_t AnneeDebutValidite;
    QString CodMinistExamens;
    uint32_t IdentDiplomeSuiv;
    QString Description;
    QString DescriptionTitreEtud;
    bool CoursTerminal;
    QString IdDiplomeMinist;
    QString IdClassMinist;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDiplomeAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(DureeAnnees),
                             TAV_CHAMP(AnneeDebutValidite), TAV_CHAMP(CodMinistExamens),
                             TAV_CHAMP(IdentDiplomeSuiv), TAV_CHAMP(Description),
                             TAV_CHAMP(DescriptionTitreEtud), TAV_CHAMP(CoursTerminal),
                             TAV_CHAMP(IdDiplomeMinist), TAV_CHAMP(IdClassMinist))

struct TCopieDiplome {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.IndMinist = ADe.IndMinist;
        AVers.Description = ADe.Description;
        AVers.ClassMinist = ADe.ClassMinist;
        AVers.IndEcole = ADe.IndEcole;
        AVers.DureeAnnees = ADe.DureeAnnees;
        AVers.AnneeDebutValidite = ADe.AnneeDebutValidite;
    }
};

class TNetDiplome : public TNetCopieVuz<TypeDiplome, TypeNetDiplome, TCopieDiplome> {
    TAV_CLASSE(TNetDiplome, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The ministry's index from the old ministry identifier, the class from the exam code, the
// school's index from the studies' title.
class TNetDiplomeAvant2017 : public TNetViVurTypeAncien<TypeDiplome, TypeNetDiplomeAvant2017> {
    TAV_CLASSE(TNetDiplomeAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDiplomeAvant2017 &ANet,
                            TypeDiplome &AArticle, uint8_t AFlag) override;
};

// Stored whatever the version and the product; the older layout only in a base of the line's
// Dizudo, timetable or Dorvane product below 2017.0.1.
struct TInstanciateurDiplome {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
