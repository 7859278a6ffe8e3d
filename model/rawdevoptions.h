#pragma once
// The RAW development options: how every loaded series is prepared (scale, colour space, white balance,
// noise reduction, exposure optimisation, alignment, de-ghosting). The RAW development window shows them;
// the model reads them only through these accessors, so preparation runs and is tested without widgets.
// Nothing stores them: every start begins with the defaults of defaultClicked().

/// The value of a slider control: an integer position in a range, read as a fraction.
struct SRAWSlider {
    int minimum;
    int maximum;
    int centre;
    int value;
    /// (value - minimum) / (maximum - minimum).
    float GetValueF() const;
    /// Moves the slider, clamped to its range.
    void SetValue(int v);
    /// Moves the slider to its centre.
    void Reset() { value = centre; }
};

class CRAWDevelopmentOptions {
  public:
    /// The six checkable groups in the order of the group-state functions.
    enum EGroup {
        GROUP_COLORSPACE,
        GROUP_WHITEBALANCE,
        GROUP_DENOISE,
        GROUP_OPTIMIZE,
        GROUP_ALIGN,
        GROUP_DEGHOST,
        GROUP_COUNT
    };

    CRAWDevelopmentOptions();
    virtual ~CRAWDevelopmentOptions() = default;

    /// Every option to its default, in the window's reset order (show-again and panorama untouched).
    void defaultClicked();
    /// 1..9 for the first checked image-type button, 0 when none is checked.
    int getImageTypeIndex() const;
    /// Denoise quality of the later form: 0 normal, 1 high, 2 ultra; 1 when no button is checked.
    int GetDenoiseQuality() const;
    /// Alignment quality of the later form: 0 fast, 1 normal, 2 high, 3 ultra; 1 when none is checked.
    int GetAlignQuality() const;
    /// Saves the checked state of the six groups.
    void rememberGroupboxStates();
    /// Unchecks the six groups.
    void disableAllGroupboxStates();
    /// Restores the six groups from the saved states.
    void recoverGroupboxStates();

    /// The checked state of a group.
    bool groupChecked(EGroup group) const { return m_groups[group]; }
    void setGroupChecked(EGroup group, bool checked) { m_groups[group] = checked; }

    /// The scale spin box in percent of the image area, clamped to the form's range (1..400, later 10..400).
    double scaling() const { return m_dScaling; }
    void setScaling(double percent);
    /// Smallest scale the running form accepts.
    static double minimumScaling();
    /// A side after the scale: trunc(e * side / 100) with e = trunc(100 * sqrt(scale / 100)).
    int scaledSide(int side) const;
    /// The rescaling method 0..5 and the image library's filter it selects.
    int scalingMethod() const { return m_iScalingMethod; }
    void setScalingMethod(int index);
    int freeImageFilter() const;

    int colorSpaceIndex() const { return m_iColorSpace; }
    void setColorSpaceIndex(int index);
    /// White-balance temperature in kelvin; negative: measured from the picture.
    float whiteBalance() const { return m_fWhiteBalance; }
    void setWhiteBalance(float kelvin) { m_fWhiteBalance = kelvin; }
    /// The white-balance list's selection of row 0: automatic.
    void whiteBalanceSelected(int row);

    // The check boxes and buttons, by their meaning.
    bool imageTypeButton(int index) const { return m_bImageType[index]; }
    void setImageTypeButton(int index, bool checked) { m_bImageType[index] = checked; }
    bool denoiseQualityButton(int index) const { return m_bDenoiseQuality[index]; }
    void setDenoiseQualityButton(int index, bool checked) { m_bDenoiseQuality[index] = checked; }
    bool alignQualityButton(int index) const { return m_bAlignQuality[index]; }
    void setAlignQualityButton(int index, bool checked) { m_bAlignQuality[index] = checked; }

    bool m_bDeNoiseDark;
    bool m_bHotPixel;
    bool m_bOptimizeExposure;
    bool m_bOptimizeDark;
    bool m_bAlignShift;
    bool m_bAlignRotation;
    bool m_bAlignZoom;
    bool m_bAlignMotion;
    bool m_bAlignMicro;
    bool m_bAlignGenetic;
    bool m_bAlignCrop;
    bool m_bDeGhostLocal;
    bool m_bPanorama;
    bool m_bShowAgain;
    int m_iInterpolation; // later form: interpolation kind 0..6

    SRAWSlider m_DeNoiseSlider;        // 1..100, centre 25
    SRAWSlider m_AlignSearchSlider;    // 0..100 px, centre 50
    SRAWSlider m_AlignPrecisionSlider; // 1..100, centre 50
    SRAWSlider m_DeGhostSlider;        // 1..100, centre 50

    /// Whether the preparation stops before the preview because an alignment follows.
    bool alignmentRebuildsPreview() const;

  private:
    bool m_bImageType[9];
    bool m_bDenoiseQuality[3];
    bool m_bAlignQuality[4];
    bool m_groups[GROUP_COUNT];
    bool m_savedGroups[GROUP_COUNT];
    double m_dScaling;
    int m_iScalingMethod;
    int m_iColorSpace;
    float m_fWhiteBalance;
};

/// The options the window shows; set by the window when it is built. Null until then.
extern CRAWDevelopmentOptions* g_pRAWDevelopment;

/// The options every preparation reads: the window's, or defaults while there is no window.
CRAWDevelopmentOptions& RAWDevelopmentOptions();
